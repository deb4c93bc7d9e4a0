#include "game/mode/CSchedule.h"

#include "platform/text/Random.h"

namespace
{
int32_t g_scheduleIdCounter = 0;
}

CSchedule::CSchedule(int32_t startTime, int32_t interval, int32_t repeatMode, int32_t id, int32_t tag)
    : m_id(id), m_lastTime(startTime), m_interval(interval), m_repeatMode(repeatMode), m_tag(tag)
{
}

void CSchedule::OnTime(int32_t now)
{
    if (m_repeatMode == ONCE)
    {
        m_active = 0;
        return;
    }
    if (m_repeatMode == REPEAT_RANDOM)
        m_interval = static_cast<int32_t>(300.0 * (platform::Random::Next() / 32767.0) + 30.0);
    m_lastTime = now;
}

bool CSchedule::IsDue(int32_t now) const
{
    // Whole seconds compared strictly: interval k fires once k + 1 seconds have passed.
    return m_interval > 0 && static_cast<int64_t>(m_lastTime) + m_interval < now;
}

int32_t CSchedule::NextId()
{
    return ++g_scheduleIdCounter;
}
