#pragma once

#include "controls/gauges/UIValueSourceBar.h"

// The bitmap bar of the basic information window: one background picture, and the fill
// and the numbers drawn also at 0.
class UIBarGraphPlayer : public UIValueSourceBar
{
public:
    void OnDraw() override;
};
