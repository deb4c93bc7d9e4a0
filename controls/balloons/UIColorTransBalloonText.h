#pragma once

#include "controls/balloons/UITransBalloonText.h"

// A balloon of one line drawn with its colour codes, starting in white.
class UIColorTransBalloonText : public UITransBalloonText
{
public:
    void OnDraw() override;
};
