#pragma once

#include "platform/time/Clock.h"

#include <memory>
#include <mutex>
#include <utility>

template <> struct TestAccess<platform::Clock>
{
    // The millisecond tick's source, to run time forward by hand; an empty source
    // restores the monotonic system clock.
    static void SetSource(platform::Clock::Source source)
    {
        std::lock_guard<std::mutex> lock(platform::Clock::s_sourceLock);
        platform::Clock::s_source =
            source ? std::make_shared<platform::Clock::Source>(std::move(source)) : nullptr;
    }
};
