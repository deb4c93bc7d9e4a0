#pragma once

#include "controls/gauges/UIScrollBar.h"

#include <cstdint>

// A thin horizontal bar without arrows whose thumb is always 12 pixels long.
class UIScrollBar4 : public UIScrollBar
{
public:
    UIScrollBar4()
    {
        m_arrowSize = 0;
        m_thickness = 6;
    }
    void OnDraw() override;
    int GetThumbSize() override { return m_fixedThumbSize; }

    int32_t m_fixedThumbSize = 12;
};
