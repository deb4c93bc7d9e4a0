#include "game/mode/CFramePacer.h"
#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

struct PacerCase
{
    const char* name;
    bool catchUp;
    uint32_t stallMs;
    int ticks;          // what the frame after the stall runs
    uint32_t advanced;  // how far the pacer's clock moved
};

class FramePacerCases : public testing::TestWithParam<PacerCase>
{
};

} // namespace

TEST_P(FramePacerCases, TakesWholeSixteenMillisecondTicksAndKeepsTheRest)
{
    const PacerCase& c = GetParam();
    testsupport::ManualClock clock(5000);
    CFramePacer pacer;
    pacer.SetFrameRate(60);
    pacer.SetCatchUp(c.catchUp);
    EXPECT_EQ(pacer.GetTickLength(), 16u); // 1000 / 60 in whole milliseconds

    clock.Advance(c.stallMs);
    EXPECT_EQ(pacer.GetFrameTicks(), c.ticks);
    EXPECT_EQ(pacer.GetLastTickTime(), 5000u + c.advanced);
}

INSTANTIATE_TEST_SUITE_P(FramePacer, FramePacerCases,
                         testing::Values(PacerCase{"StallCatchUp", true, 100, 6, 96},
                                         PacerCase{"StallNoCatchUp", false, 100, 1, 96},
                                         PacerCase{"ShortFrameCatchUp", true, 10, 0, 0},
                                         PacerCase{"ShortFrameNoCatchUp", false, 10, 1, 0},
                                         PacerCase{"ExactTick", true, 16, 1, 16}),
                         [](const testing::TestParamInfo<PacerCase>& info) { return info.param.name; });

TEST(FramePacer, TheRemainderOfOneFrameCountsTowardTheNext)
{
    testsupport::ManualClock clock(0);
    CFramePacer pacer;
    pacer.SetFrameRate(60);
    clock.Advance(100);
    EXPECT_EQ(pacer.GetFrameTicks(), 6); // 4 ms stay in the clock
    clock.Advance(12);
    EXPECT_EQ(pacer.GetFrameTicks(), 1); // 4 + 12 make a whole tick
    clock.Advance(15);
    EXPECT_EQ(pacer.GetFrameTicks(), 0);
    // The clock wraps like the system tick; whole ticks are still counted across it.
    clock.Set(0xFFFFFFF0u);
    pacer.ResetFrameClock();
    clock.Advance(40);
    EXPECT_EQ(pacer.GetFrameTicks(), 2);
}

TEST(FramePacer, CatchUpIsOnUntilToggled)
{
    CFramePacer pacer;
    EXPECT_TRUE(pacer.IsCatchUp());
    pacer.ToggleCatchUp();
    EXPECT_FALSE(pacer.IsCatchUp());
}

TEST(FramePacer, WithoutADisplayEveryPassDrawsAndNoneRests)
{
    testsupport::ManualClock clock(0);
    CFramePacer pacer;
    pacer.SetFrameRate(60);
    for (int pass = 0; pass < 5; ++pass)
    {
        EXPECT_TRUE(pacer.CanDrawFrame(0));
        EXPECT_EQ(pacer.RestMs(), 0u);
    }
}

namespace
{

struct RestingRun
{
    int frames = 0;
    int passes = 0;
    int ticks = 0;
};

// A loop on a display as the game mode runs it for a second of the clock: take the
// ticks, draw when the pacer lets it, then sleep for as long as it says (at least 1 ms,
// as the mode's loop does). A frame is also asked for every inputEvery passes.
RestingRun RunASecond(uint32_t refresh, int inputEvery)
{
    testsupport::ManualClock clock(7);
    CFramePacer pacer;
    pacer.SetFrameRate(60);
    pacer.SetRefreshRate(refresh);
    RestingRun run;
    while (clock.Now() < 1007)
    {
        ++run.passes;
        if (inputEvery && run.passes % inputEvery == 0)
            pacer.RequestFrame();
        const int ticks = pacer.GetFrameTicks();
        run.ticks += ticks;
        if (pacer.CanDrawFrame(ticks))
            ++run.frames;
        clock.Advance(std::max(1u, pacer.RestMs()));
    }
    return run;
}

} // namespace

TEST(FramePacer, OnADisplayTheLoopDrawsAtMostAtTheRefreshRateAndSleepsBetween)
{
    // Ticks every 16 ms would ask for 62 frames a second; a 60 Hz display shows 60 of them.
    const RestingRun still = RunASecond(60, 0);
    EXPECT_EQ(still.ticks, 62);
    EXPECT_EQ(still.frames, 60);
    // The loop sleeps until the next tick or refresh: a pass for each of them, not one a
    // millisecond.
    EXPECT_LE(still.passes, still.ticks + still.frames + 1);

    // Input on every pass asks for no more than the display shows.
    const RestingRun busy = RunASecond(60, 1);
    EXPECT_EQ(busy.frames, 60);
    // A slower display gets fewer frames.
    EXPECT_EQ(RunASecond(30, 1).frames, 30);
}

TEST(FramePacer, ALoopThatFellBehindDrawsAtOnceAndThenKeepsTheRefreshApart)
{
    testsupport::ManualClock clock(0);
    CFramePacer pacer;
    pacer.SetFrameRate(60);
    pacer.SetRefreshRate(60);
    // Five seconds without a pass: the frame is drawn at once, and the refreshes count
    // from then (5026 2/3 next) rather than from the start (5016 2/3).
    clock.Advance(5010);
    EXPECT_TRUE(pacer.CanDrawFrame(pacer.GetFrameTicks()));
    clock.Advance(7);
    EXPECT_FALSE(pacer.CanDrawFrame(pacer.GetFrameTicks()));
    EXPECT_EQ(pacer.RestMs(), 7u); // the tick at 5024 comes before the refresh
    // The tick at 5024 waits for that refresh, and its frame stays wanted until then.
    clock.Advance(7);
    EXPECT_FALSE(pacer.CanDrawFrame(pacer.GetFrameTicks()));
    EXPECT_EQ(pacer.RestMs(), 3u);
    clock.Advance(3);
    EXPECT_TRUE(pacer.CanDrawFrame(0));
    EXPECT_FALSE(pacer.CanDrawFrame(0));
}

// A frame only ticks brought may be left out when it repeats the picture; one asked for
// (input, a window changed) is always shown, and so is every frame without a display.
TEST(FramePacer, SaysWhetherTheFrameItAllowsWasAskedFor)
{
    testsupport::ManualClock clock(0);
    CFramePacer pacer;
    pacer.SetFrameRate(60);
    pacer.SetRefreshRate(60);
    clock.Advance(20);
    ASSERT_TRUE(pacer.CanDrawFrame(pacer.GetFrameTicks()));
    EXPECT_FALSE(pacer.FrameRequested());
    // Asked for between refreshes: the request holds until the frame that shows it.
    clock.Advance(5);
    pacer.RequestFrame();
    EXPECT_FALSE(pacer.CanDrawFrame(0));
    clock.Advance(15);
    ASSERT_TRUE(pacer.CanDrawFrame(pacer.GetFrameTicks()));
    EXPECT_TRUE(pacer.FrameRequested());
    clock.Advance(17);
    ASSERT_TRUE(pacer.CanDrawFrame(pacer.GetFrameTicks()));
    EXPECT_FALSE(pacer.FrameRequested());

    CFramePacer headless;
    headless.SetFrameRate(60);
    ASSERT_TRUE(headless.CanDrawFrame(1));
    EXPECT_TRUE(headless.FrameRequested());
}
