#pragma once

#include "foundation/data/ITEM_RECORD.h"
#include "ui/UIFrameWnd.h"

#include <cstdint>

class UISwapBitmapButton;

// The equipment swap panel under the equipment window (280 x 179): the session's swap set
// by slot, a slot without a swap item showing the worn one in grey (hidden where the set
// fills any of its places), the character wearing the set's headgear and garment, and
// CHANGE, which asks the server to exchange the sets. Items dropped on it join the set,
// a double click takes one out (with Ctrl: the item's own request), a right click
// describes it.
class UISwapEquipmentWnd : public UIFrameWnd
{
public:
    static constexpr int kWidth = 280, kHeight = 179;
    static constexpr int kChangeId = 503;
    static constexpr int kCancelId = 180;
    static constexpr int kRedrawMsg = 60;
    static constexpr int kAmmoSlot = 15;
    // The game mode's swap messages: add, take out, exchange, the item's own request.
    static constexpr int kAddMsg = 302, kRemoveMsg = 303, kExchangeMsg = 304, kItemMsg = 305;

    // What a slot shows: the swap item, or the worn one (worn set), nothing when empty.
    struct Shown
    {
        ITEM_RECORD item;
        bool worn = false;
        bool visible = false;
    };

    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    void OnDrop(int x, int y, UIDragInfo* drag) override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The swap set's record of a slot for the mode (costume in mode 2).
    ITEM_RECORD GetSlotItem(int slot) const;
    // What the panel draws in slot 0-9.
    Shown SlotShows(int slot) const;
    // The slot under a panel point (0-9, 15 the ammunition), -1 for none.
    int SlotAt(int x, int y) const;
    // The swap item under a panel point; the cleared record for none.
    ITEM_RECORD ItemAt(int x, int y) const;

    int32_t m_mode = 1;
    uint32_t m_creationTime = 0;
    int32_t m_lookViews[4] = {};
    UISwapBitmapButton* m_change = nullptr;

private:
    void DrawSwapSet();
    void PressChange();
};
