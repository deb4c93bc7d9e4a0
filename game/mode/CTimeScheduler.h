#pragma once

#include <cstdint>
#include <list>
#include <memory>

class CSchedule;

// Runs the schedules once a frame on the main thread, in the order they were added. It
// owns them: an inactive schedule is unlinked and deleted on the next pass, never while
// the pass that made it inactive runs it.
class CTimeScheduler
{
public:
    CTimeScheduler();
    virtual ~CTimeScheduler();
    CTimeScheduler(const CTimeScheduler&) = delete;
    CTimeScheduler& operator=(const CTimeScheduler&) = delete;

    // The one scheduler of the program; false when one exists already.
    static bool CreateInstance();
    static void DestroyInstance();
    static CTimeScheduler* GetInstance();

    // Sets the schedule's last time to now and takes it over; null in, null out.
    CSchedule* AddSchedule(CSchedule* schedule);
    CSchedule* FindSchedule(int32_t id) const;
    // One pass over the schedules.
    void Process();

    void SetSuspended(bool suspended) { m_suspended = suspended ? 1 : 0; }
    bool IsReady() const { return m_ready != 0; }
    size_t GetCount() const { return m_schedules.size(); }

private:
    std::list<std::unique_ptr<CSchedule>> m_schedules;
    uint8_t m_ready = 1;
    uint8_t m_suspended = 0;
};
