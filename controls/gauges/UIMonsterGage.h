#pragma once

#include "controls/gauges/UIPcGage.h"

#include <cstdint>

// The hit-point bar over a monster: its own colours and low threshold, the inner width
// scaled by the share, and nothing at all while the player is in state 3.
class UIMonsterGage : public UIPcGage
{
public:
    UIMonsterGage();

    void OnDraw() override;

    int32_t m_lowThreshold = 25;
};
