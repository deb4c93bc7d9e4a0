#pragma once

#include "controls/gauges/UIValueSourceBar.h"

// The bitmap bar of the homunculus window: current over maximum asked of the owner on
// every draw, red below a quarter, the two numbers written over it.
class UIBarGraphHomun : public UIValueSourceBar
{
public:
    void OnDraw() override;
};
