#pragma once

#include "controls/lists/UIListBox.h"

#include <cstdint>
#include <functional>

// The two-line pop-up menu of the castle list on a skinned frame. The selected line serves
// as the hovered row (-1 = none). A click sends the menu itself message 48 with the row
// (the row's action, which the owning guild window carries out), then asks the parent to
// hide the menu (163).
class UIListBoxAgitMenu : public UIListBox
{
public:
    static constexpr int kActionMsg = 48;
    static constexpr int kHideMenuMsg = 163;
    static constexpr int kRowHeight = 16;

    UIListBoxAgitMenu() { m_selected = -1; }

    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnDown(int x, int y) override;
    // Message 48 runs the row's action through the owner's handler.
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override;

    // The castle the menu acts on, -1 while it is hidden.
    int32_t m_castleIndex = -1;
    // What a chosen row does, set by the window that owns the menu.
    std::function<void(int row)> m_onAction;
};
