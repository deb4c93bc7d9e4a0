#pragma once

#include "controls/gauges/UIScrollBar.h"

// The slim scroll bar of the social-posting comment box: 5 pixels thick, drawing nothing
// but its thumb picture, and that only while there is something to scroll.
class UITwitterScrollBar : public UIScrollBar
{
public:
    static constexpr int kSize = 5;

    UITwitterScrollBar()
    {
        m_arrowSize = kSize;
        m_thickness = kSize;
    }
    void OnDraw() override;
    // Where the thumb picture's top goes: the thumb's start, never above 5.
    int ThumbTop();
};
