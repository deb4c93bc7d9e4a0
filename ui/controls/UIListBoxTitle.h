#pragma once

#include "ui/controls/UIListBoxID.h"

#include <cstdint>

// The keyed list of titles, 15 pixels a line with a highlight colour of its own.
class UIListBoxTitle : public UIListBoxID
{
public:
    UIListBoxTitle() { m_lineHeight = 15; }

    uint32_t m_titleHighlight = 0x92C0FA; // red 250, green 192, blue 146

protected:
    // Only a flag of exactly 1 makes the title list transparent.
    bool DrawsTransparent() const override { return m_transparent == 1; }
    uint32_t SelectionColour() const override { return m_titleHighlight; }
};
