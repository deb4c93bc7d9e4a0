#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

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

private:
    template <class> friend struct ::TestAccess;

    static std::mutex s_sourceLock;
    static std::shared_ptr<Source> s_source; // guarded by s_sourceLock; null: the system's calendar clock
};

} // namespace platform
