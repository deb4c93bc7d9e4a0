#include "game/mode/CTimeCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

constexpr int S = CTimeCounter::kSeparatorFrame;

std::vector<int> FramesOf(const std::vector<CTimeCounter::Cell>& cells)
{
    std::vector<int> frames;
    for (const auto& cell : cells)
        frames.push_back(cell.frame);
    return frames;
}

} // namespace

TEST(TimeCounter, TimesShowTheirGroupsFromTheSecondsUp)
{
    const struct
    {
        int64_t ms;
        std::vector<int> frames;
    } cases[] = {
        {0, {0, 0}},
        {59999, {5, 9}},
        {60000, {0, 1, S, 0, 0}},
        {3599000, {5, 9, S, 5, 9}},
        {3600000, {0, 1, S, 0, 0, S, 0, 0}},
        {(26 * 3600 + 61) * 1000LL, {0, 1, S, 0, 2, S, 0, 1, S, 0, 1}},
        {-5000, {0, 0}},
        // Days past two digits stay at 99.
        {500LL * 86400 * 1000, {9, 9, S, 0, 0, S, 0, 0, S, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTimeCounter::TimeFrames(c.ms), c.frames) << c.ms;

    EXPECT_EQ(CTimeCounter::SecondsFrames(7), (std::vector<int>{0, 7}));
    EXPECT_EQ(CTimeCounter::SecondsFrames(150), (std::vector<int>{1, 5, 0}));
    EXPECT_EQ(CTimeCounter::SecondsFrames(123456), (std::vector<int>{9, 9, 9, 9}));
    EXPECT_EQ(CTimeCounter::SecondsFrames(-3), (std::vector<int>{0, 0}));
}

TEST(TimeCounter, TheRowIsCentredOnTheScreenWithTheLastDigitOnTheRight)
{
    const auto cells = CTimeCounter::Layout({1, S, 2}, 800);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].x, 360);
    EXPECT_EQ(cells[1].x, 400);
    EXPECT_EQ(cells[2].x, 440);
    EXPECT_EQ(cells[2].frame, 2);
    for (const auto& cell : cells)
        EXPECT_EQ(cell.y, CTimeCounter::kTop);
}

TEST(TimeCounter, EachKindRunsOutAsItsValueSays)
{
    // Kind 0: shown as given for five seconds from its first frame.
    {
        CTimeCounter counter;
        int64_t value = 90000;
        int shown = 1;
        EXPECT_EQ(FramesOf(counter.Frame(0, value, shown, 1000, 640)), (std::vector<int>{0, 1, S, 3, 0}));
        EXPECT_FALSE(counter.Frame(0, value, shown, 5999, 640).empty());
        EXPECT_TRUE(counter.Frame(0, value, shown, 6000, 640).empty());
        EXPECT_EQ(shown, 0);
        EXPECT_TRUE(counter.Frame(0, value, shown, 6001, 640).empty());
    }
    // Kind 1: the time since the moment, or to it while it is still to come; 0 ends it.
    {
        CTimeCounter counter;
        int shown = 1;
        int64_t since = 10000;
        EXPECT_EQ(FramesOf(counter.Frame(1, since, shown, 75000, 640)), (std::vector<int>{0, 1, S, 0, 5}));
        int64_t coming = 100000;
        EXPECT_EQ(FramesOf(counter.Frame(1, coming, shown, 70000, 640)), (std::vector<int>{3, 0}));
        int64_t none = 0;
        EXPECT_TRUE(counter.Frame(1, none, shown, 70000, 640).empty());
        EXPECT_EQ(shown, 0);
    }
    // Kind 2: the time to the moment; reaching it ends the counter.
    {
        CTimeCounter counter;
        int shown = 1;
        int64_t moment = 50000;
        EXPECT_EQ(FramesOf(counter.Frame(2, moment, shown, 38000, 640)), (std::vector<int>{1, 2}));
        EXPECT_TRUE(counter.Frame(2, moment, shown, 50000, 640).empty());
        EXPECT_EQ(shown, 0);
    }
    // Kind 3: thirtieths of a second, one a frame; the last tick still shows, then it ends.
    {
        CTimeCounter counter;
        int shown = 1;
        int64_t ticks = 2 * 30 + 29; // as a clock of two seconds is stored
        EXPECT_EQ(FramesOf(counter.Frame(3, ticks, shown, 0, 640)), (std::vector<int>{0, 2}));
        EXPECT_EQ(ticks, 88);
        ticks = 1;
        EXPECT_EQ(FramesOf(counter.Frame(3, ticks, shown, 0, 640)), (std::vector<int>{0, 0}));
        EXPECT_EQ(ticks, 0);
        EXPECT_EQ(shown, 0);
    }
}

TEST(TimeCounter, ANewKindZeroClockIsShownItsFullTimeAfterAnotherKind)
{
    CTimeCounter counter;
    int shown = 1;
    int64_t value = 3000;
    counter.Frame(0, value, shown, 1000, 640);
    int64_t moment = 20000;
    counter.Frame(2, moment, shown, 4000, 640);
    // Back to kind 0 long after the first stamp: a fresh five seconds.
    EXPECT_FALSE(counter.Frame(0, value, shown, 30000, 640).empty());
    EXPECT_FALSE(counter.Frame(0, value, shown, 34000, 640).empty());
    EXPECT_EQ(shown, 1);
}
