#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIWindow.h"

class UIBmpTextButton;
class UIStaticBitmap;

// One cell of the cash shop's page: the item's name, picture and price, and a buy button
// that puts one into the cart. On the account-limited tab the cell is taller and also
// shows how many the account may buy, how many are left and the sale period; a sold-out
// entry shows "Sold Out" on a disabled button under the sold-out overlay.
class UICashShopWnd_Item : public UIWindow
{
public:
    static constexpr int kAddId = 219;
    static constexpr int kShowMsg = 23;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const ITEM_RECORD& Item() const { return m_item; }
    bool LimitedMode() const { return m_limitedMode != 0; }
    UIBmpTextButton* AddButton() const { return m_addButton; }
    UIStaticBitmap* SoldOutImage() const { return m_soldOutImage; }

private:
    void Show(const ITEM_RECORD& entry, int tab);
    void DrawNameIconPrice(int iconY);
    void DrawSalePeriod();

    UIBmpTextButton* m_addButton = nullptr;
    UIStaticBitmap* m_soldOutImage = nullptr;
    ITEM_RECORD m_item;
    uint8_t m_limitedMode = 0;
};
