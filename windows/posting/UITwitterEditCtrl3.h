#pragma once

#include "controls/text/UIEditCtrl3.h"

// The posting window's comment box: a multi-line edit control with its own slim scroll bar
// that shows, in its bottom right corner, how many of its characters are left.
class UITwitterEditCtrl3 : public UIEditCtrl3
{
public:
    static constexpr int kLimit = 140;
    static constexpr uint32_t kCounterColour = 0xD6673A;

    // The slim bar at the right edge, as high as the box, in place of the common one.
    void OnCreate(int cx, int cy) override;
    void OnDraw() override;
    // kLimit less the text's length, never below 0.
    int Remaining() const;
};
