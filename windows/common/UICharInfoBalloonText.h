#pragma once

#include "controls/balloons/UITransBalloonText.h"

// A balloon of label and value pairs: its lines are drawn two to a row, the labels (even
// lines) at x 6 and the values (odd lines) at x 50, in the balloon's colours and font.
class UICharInfoBalloonText : public UITransBalloonText
{
public:
    void OnDraw() override;
};
