#include "game/mode/CFramePacer.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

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
    platform::ManualClock clock(5000);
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
    platform::ManualClock clock(0);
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
    EXPECT_TRUE(pacer.CanDrawFrame());
}
