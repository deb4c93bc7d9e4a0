#pragma once

#include "tests/support/CalendarClockAccess.h"

#include <atomic>
#include <cstdint>

namespace testsupport
{

// A hand-driven calendar: installs itself as the calendar clock's source while alive.
class ManualCalendar
{
public:
    explicit ManualCalendar(int32_t start = 0) : m_now(start)
    {
        TestAccess<platform::CalendarClock>::SetSource([this] { return m_now.load(); });
    }
    ~ManualCalendar() { TestAccess<platform::CalendarClock>::SetSource(nullptr); }
    ManualCalendar(const ManualCalendar&) = delete;
    ManualCalendar& operator=(const ManualCalendar&) = delete;

    void Advance(int32_t seconds) { m_now.fetch_add(seconds); }
    void Set(int32_t now) { m_now.store(now); }
    int32_t Now() const { return m_now.load(); }

private:
    std::atomic<int32_t> m_now;
};

} // namespace testsupport
