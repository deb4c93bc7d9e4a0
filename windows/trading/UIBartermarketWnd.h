#pragma once

#include "data/barter/BarterMarketItem.h"
#include "windows/items/UIItemBaseWnd.h"

#include <vector>

class UIStaticText;

// The barter market (334): what an NPC trades for other items, one row per offer with
// its stock, the item it is paid with and how many of it. A row dragged onto the cart
// (335) goes into the exchange cart; a cart row dropped here comes back. The rows are
// copies of the barter manager's market list, made again on message 23; the manager
// alone moves amounts between its market list and its cart.
class UIBartermarketWnd : public UIItemBaseWnd
{
public:
    // The list lies between the title bar and the 29-pixel button bar.
    static constexpr int kChrome = 46;

    UIBartermarketWnd();

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The list position of the row under a window point, -1 for none.
    int GetEntryIndexAt(int x, int y) const;
    // The row under the point and whether there is one.
    bool GetEntryAt(int x, int y, BarterMarketItem* out) const;
    // Over the icon column the offered item, further right the item it is paid with.
    bool GetEntryOrPriceAt(int x, int y, ITEM_RECORD* out) const;
    const std::vector<BarterMarketItem>& Entries() const { return m_entries; }
    int HoverIndex() const { return m_hover; }

private:
    void Rebuild();
    void TakeBack();
    void ResizeMarket(int width, int height);

    std::vector<BarterMarketItem> m_entries;
    UIRectInfo* m_savedInfo = nullptr;
    int m_hover = -1;
};
