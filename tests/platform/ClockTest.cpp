#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using platform::Clock;
using testsupport::ManualClock;

TEST(Clock, ManualClockDrivesTheTickAndWrapsAt32Bits)
{
    ManualClock clock(0xFFFFFFF0u);
    EXPECT_EQ(Clock::Milliseconds(), 0xFFFFFFF0u);
    clock.Advance(0x20);
    EXPECT_EQ(Clock::Milliseconds(), 0x10u);
    // Elapsed time across the wrap is the unsigned difference.
    EXPECT_EQ(static_cast<uint32_t>(Clock::Milliseconds() - 0xFFFFFFF0u), 0x20u);
}

TEST(Clock, SystemClockAdvancesAfterManualClockEnds)
{
    {
        ManualClock clock(5);
    }
    uint32_t before = Clock::Milliseconds();
    Clock::SleepMs(5);
    EXPECT_GE(static_cast<uint32_t>(Clock::Milliseconds() - before), 4u);
}
