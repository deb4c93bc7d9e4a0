#pragma once

#include <cstdint>

// Turns wall time into whole simulation ticks. The tick length is 1000 / rate in integer
// arithmetic (16 ms at 60 per second), and time left over after the whole ticks stays
// in the clock for the next call, so the simulation never loses time.
//
// With a display's refresh rate set (a client with a window), the pacer also lets the
// loop rest: a frame is drawn only when a tick ran or something else asked for one
// (input arrived), never more often than the display refreshes, and the loop sleeps
// until the next tick or the next refresh. Without one (the headless client, the tests)
// every pass draws, as a loop that is driven from outside expects.
class CFramePacer
{
public:
    void SetFrameRate(uint32_t ticksPerSecond);
    void ResetFrameClock();
    // The whole ticks passed since the last call, taken out of the clock; 1 whatever
    // passed while the catch-up flag is off.
    int GetFrameTicks();
    // 0 (no display) draws on every pass.
    void SetRefreshRate(uint32_t hertz);
    uint32_t GetRefreshRate() const { return m_refreshRate; }
    // Something a tick does not bring is to be shown: input arrived, a window changed.
    void RequestFrame()
    {
        m_frameWanted = true;
        m_frameRequested = true;
    }
    // Asked once a pass with the ticks the pass ran: true when it draws a frame, at most
    // one between two of the display's refreshes. A frame wanted before the next refresh
    // stays wanted until then.
    bool CanDrawFrame(int ticks);
    // Whether the frame CanDrawFrame last allowed was asked for with RequestFrame; a frame
    // only ticks brought may repeat the picture on screen (a map at rest) and be left out.
    // Always true without a display.
    bool FrameRequested() const { return m_lastFrameRequested; }
    // How long the loop may sleep before its next pass has something to do: until the
    // next tick is due or, with a frame waiting, the next refresh; 0 without a display.
    uint32_t RestMs() const;

    void SetCatchUp(bool on) { m_catchUp = on ? 1 : 0; }
    void ToggleCatchUp() { m_catchUp = m_catchUp ? 0 : 1; }
    bool IsCatchUp() const { return m_catchUp != 0; }
    uint32_t GetTickLength() const { return m_tickLength; }
    uint32_t GetLastTickTime() const { return m_lastTickTime; }

private:
    uint32_t UntilRefreshMs(uint32_t now) const;

    uint32_t m_lastTickTime = 0;
    uint32_t m_tickLength = 16;
    int m_catchUp = 1;
    uint32_t m_refreshRate = 0;
    bool m_frameWanted = false;
    bool m_frameRequested = false;
    bool m_lastFrameRequested = false;
    // The earliest time of the next frame: whole milliseconds and the remainder in
    // 1/rate of a millisecond, so that frames average exactly the refresh rate.
    uint32_t m_nextFrameTime = 0;
    uint32_t m_nextFrameFraction = 0;
};

extern CFramePacer g_framePacer;
// Whole ticks run in the current frame: written once a frame by the game mode, read by
// effects, actors and the camera.
extern int g_frameTickCount;
