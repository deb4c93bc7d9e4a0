#pragma once

#include "windows/trading/UIExpandedBarterBaseWnd.h"

class UIExpandedBarterPurchaseButton;

// The expanded barter cart (342), the partner of the market (341). A market row dropped
// here is checked against the equipped materials, the 30,000 of one offer, the carry
// weight and the vodo before the manager moves it into the cart; Buy checks the whole
// cart once more (inventory room, the materials on a working copy of the inventory, the
// 30,000 held) and has the game mode send the purchase, then the shop windows close and
// the manager empties.
class UIExpandedBarterItemPurchaseWnd : public UIExpandedBarterBaseWnd
{
public:
    static constexpr int kButtonRow = 24, kBuyInset = 105, kCancelInset = 60;

    UIExpandedBarterItemPurchaseWnd() : UIExpandedBarterBaseWnd(true) {}

    void OnCreate(int cx, int cy) override;
    void OnLBtnDown(int x, int y) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    bool ValidatePurchase();
    // Whether the item sits equipped (or as the ammunition) refined to at least the level.
    static bool IsRefinedItemEquipped(int itemId, int minRefine);
    UIExpandedBarterPurchaseButton* BuyButton() const { return m_buy; }

protected:
    const std::vector<ExpandedBarterMarketItem>& SourceList() const override;
    int GripMode() const override;
    void Resized() override;

private:
    void AddDragged();
    // Whether an equipped material still leaves a refined-enough piece in the inventory.
    static bool EquippedMaterialsSpare(const ExpandedBarterMarketItem& entry);
    bool Refuse(const std::string& text);

    UIExpandedBarterPurchaseButton* m_buy = nullptr;
    UIWindow* m_cancel = nullptr;
};
