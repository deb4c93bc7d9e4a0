#pragma once

#include "controls/gauges/UIScrollBar.h"

// The slim scroll bar of the mail bodies: 5 pixels thick with 5-pixel arrows, a white
// track and a light grey thumb.
class UIRodexScrollBar : public UIScrollBar
{
public:
    static constexpr int kSize = 5;

    UIRodexScrollBar()
    {
        m_arrowSize = kSize;
        m_thickness = kSize;
    }
    void OnDraw() override;
};
