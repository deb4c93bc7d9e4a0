#pragma once

#include <cstdint>

// Turns wall time into whole simulation ticks. The tick length is 1000 / rate in integer
// arithmetic (16 ms at 60 per second), and time left over after the whole ticks stays
// in the clock for the next call, so the simulation never loses time.
class CFramePacer
{
public:
    void SetFrameRate(uint32_t ticksPerSecond);
    void ResetFrameClock();
    // The whole ticks passed since the last call, taken out of the clock; 1 whatever
    // passed while the catch-up flag is off.
    int GetFrameTicks();
    // The modes draw a frame only when this answers true; it always does.
    bool CanDrawFrame() const { return true; }

    void SetCatchUp(bool on) { m_catchUp = on ? 1 : 0; }
    void ToggleCatchUp() { m_catchUp = m_catchUp ? 0 : 1; }
    bool IsCatchUp() const { return m_catchUp != 0; }
    uint32_t GetTickLength() const { return m_tickLength; }
    uint32_t GetLastTickTime() const { return m_lastTickTime; }

private:
    uint32_t m_lastTickTime = 0;
    uint32_t m_tickLength = 16;
    int m_catchUp = 1;
};

extern CFramePacer g_framePacer;
// Whole ticks run in the current frame: written once a frame by the game mode, read by
// effects, actors and the camera.
extern int g_frameTickCount;
