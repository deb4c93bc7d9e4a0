#pragma once

#include "platform/gfx/NRasterPipeline.h"

template <>
struct TestAccess<platform::NRasterPipeline>
{
    // Turns the eight-at-a-time taps on or off (they stay off where the processor lacks
    // AVX2); returns the setting before.
    static bool AllowEightWide(bool allow) { return platform::NRasterPipeline::s_eightWide.exchange(allow); }
};
