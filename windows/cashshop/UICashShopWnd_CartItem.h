#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIWindow.h"

class UIBitmapButton;

// One row of the cash shop's cart: the item's name, half-size picture, unit price and
// quantity, with buttons to remove it and to add or take away one. A double click also
// removes it; dragging it onto the shop's body takes some or all of it out.
class UICashShopWnd_CartItem : public UIWindow
{
public:
    static constexpr int kRemoveId = 206;
    static constexpr int kPlusId = 274;
    static constexpr int kMinusId = 275;

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    const ITEM_RECORD& Item() const { return m_item; }

private:
    UIBitmapButton* AddButton(const char* base, int x, int y, int id, bool threeStates);

    ITEM_RECORD m_item;
};
