#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace platform
{

// The calendar time in whole seconds, 32 bits wide like the run-time's time value, beside
// the millisecond tick of Clock: schedules and countdowns count in it. Tests replace its
// source to run days forward by hand.
class CalendarClock
{
public:
    using Source = std::function<int32_t()>;

    static int32_t Seconds();
    // An empty source restores the system's calendar clock.
    static void SetSourceForTest(Source source);
};

// A hand-driven calendar for tests: installs itself as the source while alive.
class ManualCalendar
{
public:
    explicit ManualCalendar(int32_t start = 0);
    ~ManualCalendar();
    ManualCalendar(const ManualCalendar&) = delete;
    ManualCalendar& operator=(const ManualCalendar&) = delete;

    void Advance(int32_t seconds) { m_now.fetch_add(seconds); }
    void Set(int32_t now) { m_now.store(now); }
    int32_t Now() const { return m_now.load(); }

private:
    std::atomic<int32_t> m_now;
};

} // namespace platform
