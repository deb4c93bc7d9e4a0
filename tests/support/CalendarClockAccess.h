#pragma once

#include "platform/time/CalendarClock.h"

#include <memory>
#include <mutex>
#include <utility>

template <> struct TestAccess<platform::CalendarClock>
{
    // The calendar's source, to run days forward by hand; an empty source restores the
    // system's calendar clock.
    static void SetSource(platform::CalendarClock::Source source)
    {
        std::lock_guard<std::mutex> lock(platform::CalendarClock::s_sourceLock);
        platform::CalendarClock::s_source =
            source ? std::make_shared<platform::CalendarClock::Source>(std::move(source)) : nullptr;
    }
};
