#pragma once

#include "windows/items/UIItemBaseWnd.h"

#include <cstdint>
#include <string>

class UIStaticText;
struct UIRectInfo;

// Another player's shop: the vending form (43) lists the goods with their prices and
// amounts, the buying-store form (177) the items wanted with the price paid, the amount
// still wanted and the limit. The window grows with its list (four rows at least); goods
// go from here into the purchase list (44) by drag, or at once with Alt and a right click.
class UIMerchantItemShopWnd : public UIItemBaseWnd
{
public:
    static constexpr int kMsgOwner = 28;
    static constexpr int kMsgLimit = 119;
    static constexpr int kSizeRestore = 3;
    static constexpr int16_t kVendingTag = 21200, kVendingEndTag = 21201;
    static constexpr int16_t kBuyingTag = 21250, kBuyingEndTag = 21251, kBuyingLimitTag = 21253;

    explicit UIMerchantItemShopWnd(int buyingStore);

    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    void OnCreate(int cx, int cy) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    std::vector<uint8_t> GetReplayState() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The time left the list packet gives, as the signed value it is: 0 or less shows no
    // countdown.
    void SetRemainingTime(uint32_t milliseconds);
    // The remaining time as the window draws it ("" when none is left), and whether it is
    // drawn red; at the given tick count.
    std::string RemainingText(uint32_t now, bool* red) const;
    // The title: the form's text, with " - " and the owner's name once the name is known.
    std::string TitleText() const;
    // " %s " with the list price, or " %d -> %s " when the deal price differs.
    static std::string PriceText(const ITEM_RECORD& item);

    int OwnerId() const { return m_ownerId; }
    int Limit() const { return m_limit; }
    bool IsBuyingStore() const { return m_isBuyingStore != 0; }

private:
    void Rebuild();
    void RestoreSize(int width, int height);
    void TakeBack();
    void SelectRow(int x, int y);
    void RestoreState(const uint8_t* data, size_t size);

    int m_fixedHeight = 0;
    UIRectInfo* m_windowInfo = nullptr;
    int m_selected = -1;
    int m_ownerId = 0;
    UIStaticText* m_limitLabel = nullptr;
    int m_limit = 0;
    int m_isBuyingStore = 0;
    uint32_t m_startTime = 0;
    int32_t m_remainingTime = 0;
    int m_bottomMargin = 21;
};
