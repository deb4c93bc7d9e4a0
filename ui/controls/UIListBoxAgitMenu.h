#pragma once

#include "ui/controls/UIListBox.h"

#include <cstdint>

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

    // The castle the menu acts on, -1 while it is hidden.
    int32_t m_castleIndex = -1;
};
