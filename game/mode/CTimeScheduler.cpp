#include "game/mode/CTimeScheduler.h"

#include "game/mode/CSchedule.h"
#include "platform/time/CalendarClock.h"

namespace
{
CTimeScheduler* g_timeSchedulerInstance = nullptr;
}

CTimeScheduler::CTimeScheduler() = default;
CTimeScheduler::~CTimeScheduler() = default;

bool CTimeScheduler::CreateInstance()
{
    if (g_timeSchedulerInstance)
        return false;
    g_timeSchedulerInstance = new CTimeScheduler;
    if (g_timeSchedulerInstance->IsReady())
        return true;
    delete g_timeSchedulerInstance;
    g_timeSchedulerInstance = nullptr;
    return false;
}

void CTimeScheduler::DestroyInstance()
{
    delete g_timeSchedulerInstance;
    g_timeSchedulerInstance = nullptr;
}

CTimeScheduler* CTimeScheduler::GetInstance()
{
    return g_timeSchedulerInstance;
}

CSchedule* CTimeScheduler::AddSchedule(CSchedule* schedule)
{
    if (!schedule)
        return nullptr;
    schedule->m_lastTime = platform::CalendarClock::Seconds();
    m_schedules.emplace_back(schedule);
    return schedule;
}

CSchedule* CTimeScheduler::FindSchedule(int32_t id) const
{
    for (const auto& schedule : m_schedules)
        if (schedule && schedule->m_id == id)
            return schedule.get();
    return nullptr;
}

void CTimeScheduler::Process()
{
    if (m_suspended)
        return;
    for (auto it = m_schedules.begin(); it != m_schedules.end();)
    {
        CSchedule* schedule = it->get();
        if (!schedule)
        {
            ++it;
            continue;
        }
        if (!schedule->m_active)
        {
            it = m_schedules.erase(it);
            continue;
        }
        // A schedule may add others while it runs; the list keeps this entry in place.
        const int32_t now = platform::CalendarClock::Seconds();
        if (!schedule->m_paused && schedule->IsDue(now))
            schedule->OnTime(now);
        ++it;
    }
}
