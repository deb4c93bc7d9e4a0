#pragma once

#include "controls/gauges/UIScrollBar.h"

// A scroll bar in the dialog skin of the basic interface: arrows 10 pixels long, 13 thick.
class UIScrollBar2 : public UIScrollBar
{
public:
    UIScrollBar2()
    {
        m_arrowSize = 10;
        m_thickness = 13;
    }
    void OnDraw() override;
};
