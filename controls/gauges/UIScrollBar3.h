#pragma once

#include "controls/gauges/UIScrollBar.h"

// A scroll bar in the thin dialog skin of the basic interface: arrows 9 pixels long, 13 thick.
class UIScrollBar3 : public UIScrollBar
{
public:
    UIScrollBar3()
    {
        m_arrowSize = 9;
        m_thickness = 13;
    }
    void OnDraw() override;
};
