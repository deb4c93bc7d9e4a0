#include "platform/time/CalendarClock.h"

#include <ctime>
#include <memory>
#include <mutex>

namespace platform
{
namespace CalendarClockState
{

std::mutex g_calendarLock;
std::shared_ptr<CalendarClock::Source> g_calendarSource; // guarded by g_calendarLock

} // namespace CalendarClockState

int32_t CalendarClock::Seconds()
{
    std::shared_ptr<Source> source;
    {
        std::lock_guard<std::mutex> lock(CalendarClockState::g_calendarLock);
        source = CalendarClockState::g_calendarSource;
    }
    return source ? (*source)() : static_cast<int32_t>(std::time(nullptr));
}

void CalendarClock::SetSourceForTest(Source source)
{
    std::lock_guard<std::mutex> lock(CalendarClockState::g_calendarLock);
    CalendarClockState::g_calendarSource = source ? std::make_shared<Source>(std::move(source)) : nullptr;
}

} // namespace platform
