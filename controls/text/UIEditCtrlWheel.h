#pragma once

#include "controls/text/UIEditCtrl.h"

// An edit box that passes the wheel to its parent.
class UIEditCtrlWheel : public UIEditCtrl
{
public:
    void OnWheel(int delta) override
    {
        if (m_parent)
            m_parent->OnWheel(delta);
    }
};
