#pragma once

#include "foundation/math/NSystemTime.h"

#include <memory>
#include <mutex>
#include <utility>

template <> struct TestAccess<NSystemTime>
{
    // The calendar clock's source; an empty source restores the system clock.
    static void SetSource(NSystemTime::Source source)
    {
        std::lock_guard<std::mutex> guard(NSystemTime::s_sourceLock);
        NSystemTime::s_source = source ? std::make_shared<NSystemTime::Source>(std::move(source)) : nullptr;
    }
};
