#include "game/mode/CFramePacer.h"

#include "platform/time/Clock.h"

CFramePacer g_framePacer;
int g_frameTickCount = 1;

void CFramePacer::SetFrameRate(uint32_t ticksPerSecond)
{
    m_lastTickTime = platform::Clock::Milliseconds();
    // A rate of 0 or above 1000 would leave no whole millisecond per tick.
    m_tickLength = ticksPerSecond == 0 || ticksPerSecond > 1000 ? 1 : 1000 / ticksPerSecond;
}

void CFramePacer::ResetFrameClock()
{
    m_lastTickTime = platform::Clock::Milliseconds();
}

int CFramePacer::GetFrameTicks()
{
    const uint32_t passed = platform::Clock::Milliseconds() - m_lastTickTime;
    const uint32_t ticks = passed / m_tickLength;
    m_lastTickTime += ticks * m_tickLength;
    if (!m_catchUp)
        return 1;
    return static_cast<int>(ticks);
}
