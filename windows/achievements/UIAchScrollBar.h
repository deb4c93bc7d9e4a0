#pragma once

#include "controls/gauges/UIScrollBar.h"

// The achievement book's thin vertical scroll bar (11 pixels), drawn from the book's own
// track, arrow and thumb pictures; without range it draws nothing.
class UIAchScrollBar : public UIScrollBar
{
public:
    static constexpr int kThickness = 11;

    // A vertical bar of the length at (x, y).
    void CreateVertical(int x, int y, int length);
    void OnDraw() override;
};
