#pragma once

#include <cstdint>
#include <functional>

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

    // An empty source restores the monotonic system clock.
    static void SetSourceForTest(Source source);
};

} // namespace platform
