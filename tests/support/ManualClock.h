#pragma once

#include "tests/support/ClockAccess.h"

#include <atomic>
#include <cstdint>

namespace testsupport
{

// A hand-driven millisecond tick: installs itself as the clock's source while alive.
class ManualClock
{
public:
    explicit ManualClock(uint32_t start = 0) : m_now(start)
    {
        TestAccess<platform::Clock>::SetSource([this] { return m_now.load(); });
    }
    ~ManualClock() { TestAccess<platform::Clock>::SetSource(nullptr); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(uint32_t ms) { m_now.fetch_add(ms); }
    void Set(uint32_t now) { m_now.store(now); }
    uint32_t Now() const { return m_now.load(); }

private:
    std::atomic<uint32_t> m_now;
};

} // namespace testsupport
