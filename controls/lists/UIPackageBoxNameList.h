#pragma once

#include "controls/lists/UIListBox.h"

// A list whose single click selects a line and tells the parent at once.
class UIPackageBoxNameList : public UIListBox
{
public:
    void OnLBtnDown(int x, int y) override
    {
        UIListBox::OnLBtnDown(x, y);
        if (m_selected != -1)
            Notify(m_selected);
    }
};
