#include "platform/time/CalendarClock.h"

#include <ctime>
#include <memory>
#include <mutex>

namespace platform
{
std::mutex CalendarClock::s_sourceLock;
std::shared_ptr<CalendarClock::Source> CalendarClock::s_source;

int32_t CalendarClock::Seconds()
{
    std::shared_ptr<Source> source;
    {
        std::lock_guard<std::mutex> lock(s_sourceLock);
        source = s_source;
    }
    return source ? (*source)() : static_cast<int32_t>(std::time(nullptr));
}

} // namespace platform
