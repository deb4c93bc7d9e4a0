#pragma once

#include "controls/gauges/UIScrollBar.h"

// The enchant lists' scroll bar, 16 pixels thick, drawn from the enchant window's own
// arrow, track and thumb pictures.
class UIEnchant_ScrollBar : public UIScrollBar
{
public:
    static constexpr int kThickness = 16;

    void OnDraw() override;
};
