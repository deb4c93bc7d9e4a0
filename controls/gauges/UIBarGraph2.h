#pragma once

#include "controls/gauges/UIBarGraph.h"

#include <cstdint>

// A flat bar in fixed colours: horizontal in a cyan frame with the percentage written over
// it, or vertical, growing from the bottom without text.
class UIBarGraph2 : public UIBarGraph
{
public:
    void OnDraw() override;

    int32_t m_vertical = 0;
    int32_t m_emptyRed = 142, m_emptyGreen = 142, m_emptyBlue = 142;
    int32_t m_fillRed = 42, m_fillGreen = 75, m_fillBlue = 143;
};
