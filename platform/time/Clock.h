#pragma once

#include <atomic>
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

// A hand-driven clock for tests: installs itself as the source while alive.
class ManualClock
{
public:
    explicit ManualClock(uint32_t start = 0);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(uint32_t ms) { m_now.fetch_add(ms); }
    void Set(uint32_t now) { m_now.store(now); }
    uint32_t Now() const { return m_now.load(); }

private:
    std::atomic<uint32_t> m_now;
};

} // namespace platform
