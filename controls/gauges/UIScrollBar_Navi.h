#pragma once

#include "controls/gauges/UIScrollBar.h"

// A scroll bar in the skin of the navigation window: arrows 7 pixels long, 7 thick.
class UIScrollBar_Navi : public UIScrollBar
{
public:
    UIScrollBar_Navi()
    {
        m_arrowSize = 7;
        m_thickness = 7;
    }
    void OnDraw() override;
};
