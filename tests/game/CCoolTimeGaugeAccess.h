#pragma once

#include "ui/CCoolTimeGauge.h"

#include <cstdint>

template <> struct TestAccess<CCoolTimeGauge>
{
    // The milliseconds the gauge has left at now, never below 0.
    static int RemainingMs(const CCoolTimeGauge& gauge, uint32_t now)
    {
        const int64_t left =
            int64_t{gauge.m_duration} - gauge.m_elapsedOffset - static_cast<int64_t>(now - gauge.m_startTime);
        return left > 0 ? static_cast<int>(left) : 0;
    }
};
