#pragma once

#include "controls/gauges/UIGage.h"

#include <cstdint>

// The progress bar of a timed action: always in the first bar's colour.
class UIRechargeGage : public UIGage
{
public:
    void OnDraw() override;

    void SetValue(int current, int maximum);

    int32_t m_curValue = 0;
    int32_t m_maxValue = 100;
};
