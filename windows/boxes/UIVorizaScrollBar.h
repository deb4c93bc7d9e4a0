#pragma once

#include "controls/gauges/UIScrollBar.h"

// The Voriza lists' slim vertical bar: no arrows, a track of three pieces and a thumb of
// three pieces drawn by the bar's mouse state.
class UIVorizaScrollBar : public UIScrollBar
{
public:
    static constexpr int kWidth = 9;

    void OnDraw() override;

private:
    // A picture piece repeated down from y to fill length pixels (the last one whole).
    void DrawRun(const char* name, int y, int length);
};
