#pragma once

#include "data/barter/BarterMarketItem.h"
#include "windows/items/UIItemBaseWnd.h"

#include <vector>

class UIPurchaseButton;

// The barter cart (335), the partner of the market (334): the offers the player wants,
// each with the pieces wanted. A market row dropped here is checked against the
// equipment, the 30,000 of one item and the carry weight before the barter manager moves
// it into the cart; Buy checks the whole cart once more (inventory room, the items paid
// with, the 30,000 held) and has the game mode send the purchase, then the shop windows
// close and the manager empties.
class UIBarterItemPurchaseWnd : public UIItemBaseWnd
{
public:
    // Title bar above and the 21-pixel button bar below the list.
    static constexpr int kChrome = 38;

    UIBarterItemPurchaseWnd();

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void SaveInfo() override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The checks of the buy button, in order; a failure tells the player, closes the
    // shop windows through the cancel path and answers false.
    bool ValidatePurchase();
    int GetEntryIndexAt(int x, int y) const;
    bool GetEntryAt(int x, int y, BarterMarketItem* out) const;
    bool GetEntryOrPriceAt(int x, int y, ITEM_RECORD* out) const;
    // The amount of the first inventory entry of the item id, 0 when there is none.
    static int GetInventoryAmountOfItem(int itemId);
    const std::vector<BarterMarketItem>& Entries() const { return m_entries; }
    UIPurchaseButton* BuyButton() const { return m_buy; }

private:
    void Rebuild();
    void AddDragged();
    void ResizeCart(int width, int height);
    void PlaceButtons();
    // A failed buy check: the notice, then the cancel path.
    bool Refuse(const std::string& text);

    std::vector<BarterMarketItem> m_entries;
    UIPurchaseButton* m_buy = nullptr;
    UIWindow* m_cancel = nullptr;
    UIRectInfo* m_savedInfo = nullptr;
    int m_hover = -1;
};
