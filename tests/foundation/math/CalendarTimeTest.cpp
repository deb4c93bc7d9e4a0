#include "foundation/math/CTime32.h"
#include "foundation/math/NSystemTime.h"
#include "foundation/math/ServerTimeManager.h"
#include "tests/support/NSystemTimeAccess.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{

// The tests run with TZ=UTC, so local parts equal UTC parts.
class CalendarTimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CTime32 start;
        start.Set(2026, 1, 31, 23, 0, 0, 0);
        m_now = int64_t{start.Get()} * 1000000;
        TestAccess<NSystemTime>::SetSource([this] { return m_now.load(); });
    }
    void TearDown() override { TestAccess<NSystemTime>::SetSource(nullptr); }

    std::atomic<int64_t> m_now{0};
};

TEST_F(CalendarTimeTest, SetAndPartsAgree)
{
    CTime32 time;
    time.Set(2026, 1, 31, 23, 0, 0, 0);
    EXPECT_EQ(time.GetYear(), 2026);
    EXPECT_EQ(time.GetMonth(), 1);
    EXPECT_EQ(time.GetDay(), 31);
    EXPECT_EQ(time.GetHour(), 23);
    CTime32Parts parts = time.GetParts();
    EXPECT_EQ(parts.year, 2026);
    EXPECT_EQ(parts.month, 1);
    EXPECT_EQ(parts.reserved1, 0);
    CTime32 epoch;
    epoch.SetDateHour(1970, 1, 1, 0);
    EXPECT_EQ(epoch.Get(), 0);
}

TEST_F(CalendarTimeTest, AddDayHourMinuteCarriesIntoLargerParts)
{
    struct Case
    {
        int days, hours, minutes;
        int month, day, hour, minute;
    };
    const Case cases[] = {
        {1, 0, 0, 2, 1, 23, 0},
        {0, 25, 0, 2, 2, 0, 0},
        {0, 0, 90, 2, 1, 0, 30},
        {-31, 0, 0, 12, 31, 23, 0},
    };
    for (const Case& c : cases)
    {
        CTime32 time;
        time.Set(2026, 1, 31, 23, 0, 0, 0);
        time.AddDayHourMinute(c.days, c.hours, c.minutes);
        EXPECT_EQ(time.GetMonth(), c.month);
        EXPECT_EQ(time.GetDay(), c.day);
        EXPECT_EQ(time.GetHour(), c.hour);
        EXPECT_EQ(time.GetMinute(), c.minute);
    }
}

TEST_F(CalendarTimeTest, IsPastOnlyForEarlierSeconds)
{
    CTime32 now;
    now.SetNow();
    EXPECT_FALSE(now.IsPast());
    CTime32 earlier(now.Get() - 1);
    EXPECT_TRUE(earlier.IsPast());
    EXPECT_TRUE(earlier.IsEarlierThan(now.Get()));
    EXPECT_FALSE(now.IsEarlierThan(now.Get()));
}

TEST_F(CalendarTimeTest, NegativeTimeReadsAsTheEpochAndIsReset)
{
    CTime32 time(-5);
    CTime32Parts parts = time.GetParts();
    EXPECT_EQ(parts.year, 1970);
    EXPECT_EQ(parts.month, 1);
    EXPECT_EQ(parts.day, 1);
    EXPECT_EQ(time.Get(), 0);
}

TEST_F(CalendarTimeTest, TimesBeyondThirtyTwoBitsAreRefused)
{
    CTime32 time;
    time.Set(2040, 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(time.Get(), -1);
    CTime32 assigned(int64_t{1} << 33);
    EXPECT_EQ(assigned.Get(), -1);
}

TEST_F(CalendarTimeTest, ServerClockElapsedAndOffset)
{
    ServerTimeManager clock;
    int64_t now = clock.GetNow();
    EXPECT_EQ(now, m_now.load() * 10);
    EXPECT_EQ(clock.GetElapsed(now - 15000000, ServerTimeManager::kMilliseconds), 1500);
    EXPECT_EQ(clock.GetElapsed(now + 15000000, ServerTimeManager::kSeconds), 1);
    EXPECT_EQ(clock.GetElapsed(now - 15, ServerTimeManager::kNanoseconds), 1500);
    EXPECT_EQ(clock.GetElapsed(now - 15, 9), 15);
    EXPECT_EQ(clock.GetTimeAfterMs(2), now + 20000);

    EXPECT_EQ(clock.GetHour(), 23);
    clock.AddOffset(0, 0, 1);
    EXPECT_EQ(clock.GetHour(), 0);
    EXPECT_EQ(clock.GetDay(), 1);
    EXPECT_EQ(clock.GetMonth(), 2);
    EXPECT_EQ(clock.GetClock(), now + int64_t{3600} * 10000000);
    std::string text;
    clock.ToString(text);
    EXPECT_EQ(text, "2026/02/01 00:00:00");
    clock.ResetOffset();
    EXPECT_EQ(clock.GetHour(), 23);
}

} // namespace
