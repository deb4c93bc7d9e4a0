#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace platform
{

// The millisecond tick every timer of the program reads. It is 32 bits wide and wraps
// like the system tick it replaces, so callers compare ticks by unsigned difference.
// Tests replace the source to run time forward by hand.
class Clock
{
public:
    using Source = std::function<uint32_t()>;

    static uint32_t Milliseconds();
    static void SleepMs(uint32_t ms);

private:
    template <class> friend struct ::TestAccess;

    static std::mutex s_sourceLock;
    static std::shared_ptr<Source> s_source; // guarded by s_sourceLock; null: the monotonic system clock
};

} // namespace platform
