#pragma once

#include <cstdint>

// The screen-wave state the actor message handler and the map-change handlers set: a
// counter (0 while no wave runs) and a mode (2: the wave is held until switched off).
// While it is held, actors draw their quads mirrored about their screen point.
struct ScreenWave
{
    int32_t counter = 0;
    uint8_t mode = 0;

    bool IsHeld() const { return counter != 0 && mode == 2; }
};
extern ScreenWave g_screenWave;
