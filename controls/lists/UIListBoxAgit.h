#pragma once

#include "controls/lists/UIListBox.h"

// The guild's castle list: its selected line is the castle index. A left click selects and
// asks the parent to hide the castle menu (163); a right click selects and asks the parent
// to open the menu (162) at the list's right edge beside the clicked row, or to hide it
// when the click hit no line.
class UIListBoxAgit : public UIListBox
{
public:
    static constexpr int kOpenMenuMsg = 162;
    static constexpr int kHideMenuMsg = 163;

    UIListBoxAgit() { m_lineHeight = 13; }

    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
};
