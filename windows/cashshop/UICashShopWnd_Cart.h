#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIWindow.h"

#include <array>
#include <cstdint>
#include <vector>

class UICashShopWnd_CartItem;
class UIScrollBar_Custom;

// The cash shop's cart: what the player is about to buy, six rows in view and a slim bar
// to scroll the rest. At most 8 different items and at most 100 of one; an entry of the
// account-limited list never goes past what the account may still buy, and no quantity
// falls below 1. Every change reports the price total to the shop (message 155).
class UICashShopWnd_Cart : public UIWindow
{
public:
    static constexpr int kRows = 6;
    static constexpr int kMostItems = 8;
    static constexpr int kMostOfOne = 100;
    // Messages: add (entry, quantity), remove (item id), scroll by a.
    static constexpr int kAddMsg = 31;
    static constexpr int kRemoveMsg = 104;
    static constexpr int kScrollMsg = 7;
    static constexpr int kTotalMsg = 155;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnWheel(int delta) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // Empties the cart and puts the scroll position back in range.
    void Clear();
    // The price total, in 64 bits: 8 items of 100 at any price cannot overflow it.
    int64_t Total() const;
    const std::vector<ITEM_RECORD>& Entries() const { return m_entries; }
    int FirstVisible() const { return m_firstVisible; }
    UICashShopWnd_CartItem* Row(int i) const { return m_rows[static_cast<size_t>(i)]; }

private:
    // False when refused (nothing to add, a ninth item, nothing left under the limit).
    bool Add(const ITEM_RECORD* entry, int quantity);
    void Remove(int itemId);
    void Scroll(int delta);
    void ReportTotal();

    std::vector<ITEM_RECORD> m_entries;
    std::array<UICashShopWnd_CartItem*, kRows> m_rows{};
    UIScrollBar_Custom* m_scrollBar = nullptr;
    int m_firstVisible = 0;
};
