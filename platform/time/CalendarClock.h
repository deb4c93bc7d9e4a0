#pragma once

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

} // namespace platform
