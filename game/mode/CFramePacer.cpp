#include "game/mode/CFramePacer.h"

#include "platform/time/Clock.h"

#include <algorithm>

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

void CFramePacer::SetRefreshRate(uint32_t hertz)
{
    // Above 1000 a refresh would be shorter than the clock's millisecond.
    m_refreshRate = hertz > 1000 ? 1000 : hertz;
    m_nextFrameTime = platform::Clock::Milliseconds();
    m_nextFrameFraction = 0;
    m_frameWanted = false;
    m_frameRequested = false;
}

bool CFramePacer::CanDrawFrame(int ticks)
{
    if (m_refreshRate == 0)
    {
        m_lastFrameRequested = true;
        return true;
    }
    if (ticks > 0)
        m_frameWanted = true;
    const uint32_t now = platform::Clock::Milliseconds();
    if (!m_frameWanted || UntilRefreshMs(now) > 0)
        return false;
    // The refreshes stand 1000 / rate ms apart from when the rate was set; the next frame
    // may come with the first refresh after this one. A loop that fell behind by a long
    // way starts them again from now.
    if (now - m_nextFrameTime > 1000)
    {
        m_nextFrameTime = now;
        m_nextFrameFraction = 0;
    }
    while (UntilRefreshMs(now) == 0)
    {
        m_nextFrameTime += 1000 / m_refreshRate;
        m_nextFrameFraction += 1000 % m_refreshRate;
        if (m_nextFrameFraction >= m_refreshRate)
        {
            m_nextFrameFraction -= m_refreshRate;
            ++m_nextFrameTime;
        }
    }
    m_frameWanted = false;
    m_lastFrameRequested = m_frameRequested;
    m_frameRequested = false;
    return true;
}

uint32_t CFramePacer::UntilRefreshMs(uint32_t now) const
{
    // A refresh part of a millisecond after a whole one counts as the next millisecond.
    const auto until = static_cast<int32_t>(m_nextFrameTime - now) +
                       (m_nextFrameFraction > 0 ? 1 : 0);
    return until > 0 ? static_cast<uint32_t>(until) : 0;
}

uint32_t CFramePacer::RestMs() const
{
    if (m_refreshRate == 0)
        return 0;
    const uint32_t now = platform::Clock::Milliseconds();
    const uint32_t sinceTick = now - m_lastTickTime;
    const uint32_t untilTick = sinceTick >= m_tickLength ? 0 : m_tickLength - sinceTick;
    return m_frameWanted ? std::min(untilTick, UntilRefreshMs(now)) : untilTick;
}
