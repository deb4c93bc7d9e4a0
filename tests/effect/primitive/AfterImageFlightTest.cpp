#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CFramePacer.h"
#include "platform/text/Random.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{

class AfterImageFlightTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        platform::Random::Seed(5);
        launcher.position = Vec3f{0.0f, 0.0f, 0.0f};
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    // A flight with its object and its three copies on.
    std::unique_ptr<CEffectPrim> Flight(int id)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->duration = 100000;
        for (SPrimSegment& s : p->segments)
            s.state = 1;
        return p;
    }

    static void Run(CEffectPrim& p, int frames)
    {
        for (int i = 0; i < frames; ++i)
            p.OnProcess();
    }

    FakeEffectEnvironment env;
    FakePrimLauncher launcher;

private:
    int m_savedTicks = 0;
};

TEST_F(AfterImageFlightTest, TheFallingObjectLandsInItsSpinWindowAndShakesOnce)
{
    auto p = Flight(87);
    SPrimSegment& s = p->segments[0];
    s.pointDone[4] = 4; // landing
    s.profile[1] = 5.0f;
    s.corners[2].y = -300.0f;
    s.angle2 = 0;
    int landedAt = 0;
    for (int frame = 1; frame <= 100 && landedAt == 0; ++frame)
    {
        p->OnProcess();
        EXPECT_FLOAT_EQ(s.corners[0].y, s.corners[2].y) << "the object hangs at its offset";
        if (s.pointDone[4] == 0)
            landedAt = frame;
    }
    // Down 5 a frame: -60 or lower from frame 48 on; the spin (-15 a frame) lies within
    // 250..280 on frames 6 and 7 of every 24, so first at frame 54 (270) after that.
    EXPECT_EQ(landedAt, 54);
    EXPECT_FLOAT_EQ(s.corners[2].y, -30.0f);
    EXPECT_EQ(s.angle2, 270);
    ASSERT_EQ(env.quakes.size(), 1u);
    EXPECT_EQ(env.quakes[0], 0);
    // Landed past frame 33, it no longer moves, shakes no more and fades.
    Run(*p, 10);
    EXPECT_EQ(env.quakes.size(), 1u);
    EXPECT_FLOAT_EQ(s.corners[2].y, -30.0f);
    EXPECT_EQ(s.alpha, 200 - 5 * 10);
}

TEST_F(AfterImageFlightTest, AnObjectThatNeverFallsShakesOnFrame33AndFades)
{
    auto p = Flight(87);
    SPrimSegment& s = p->segments[0];
    s.profile[1] = 2.0f;
    s.corners[2] = Vec3f{1.0f, -80.0f, 2.0f};
    Run(*p, 32);
    EXPECT_TRUE(env.quakes.empty());
    EXPECT_FLOAT_EQ(s.corners[2].y, -80.0f + 64.0f);
    p->OnProcess();
    ASSERT_EQ(env.quakes.size(), 1u);
    Run(*p, 60);
    EXPECT_EQ(env.quakes.size(), 1u);
    EXPECT_EQ(s.alpha, 0);
    // Copies: the first 100 dimmer, the next ones 25 each.
    auto q = Flight(87);
    q->segments[0].alpha = 255;
    q->segments[0].frameCounter = 20;
    Run(*q, 3);
    EXPECT_EQ(q->segments[1].alpha, 155);
    EXPECT_EQ(q->segments[2].alpha, 130);
    EXPECT_EQ(q->segments[3].alpha, 105);
}

TEST_F(AfterImageFlightTest, CopiesTrailTheObjectDimmerByOneFiftyAndTwentyFive)
{
    for (const int id : {42, 97, 116, 53})
    {
        auto p = Flight(id);
        SPrimSegment& s = p->segments[0];
        s.alpha = 255;
        s.pointDone[2] = 1; // fast copies (42, 97)
        if (id == 53)
            s.pointDone[1] = 100; // a long jump
        p->bindOffset = Vec3f{100.0f, 0.0f, 0.0f};
        s.profile[1] = 1.0f;
        s.distance = 1000.0f;
        s.angle2 = 90;
        s.profile[8] = 7.0f;
        s.pointDone[0] = 3;
        Run(*p, 12);
        EXPECT_EQ(p->segments[1].alpha, 105) << id;
        EXPECT_EQ(p->segments[2].alpha, 80) << id;
        EXPECT_EQ(p->segments[3].alpha, 55) << id;
        EXPECT_FLOAT_EQ(p->segments[3].profile[8], 7.0f) << id;
        EXPECT_EQ(p->segments[3].pointDone[0], 3) << id;
        // The copies stand where the object stood a few refreshes before.
        EXPECT_LT(p->segments[3].corners[0].x, s.corners[0].x) << id;
    }
}

TEST_F(AfterImageFlightTest, AThrownObjectTurnsBackOnceOutOfRangeAndLeavesFadingOnceAimed)
{
    auto p = Flight(42);
    SPrimSegment& s = p->segments[0];
    s.corners[0] = Vec3f{0.0f, -10.0f, 0.0f};
    p->bindOffset = Vec3f{50.0f, 0.0f, 0.0f}; // aim straight ahead on +x
    s.distance = 100.0f;
    s.profile[1] = 5.0f;
    s.profile[2] = -1.0f; // the height change while flying out
    s.alpha = 200;
    Run(*p, 20);
    EXPECT_EQ(s.angleStep, 0);
    EXPECT_EQ(s.pointDone[1], 0);
    EXPECT_FLOAT_EQ(s.corners[0].x, 100.0f);
    EXPECT_FLOAT_EQ(s.corners[0].y, -30.0f);
    p->OnProcess(); // 21 x 5 > 100
    EXPECT_EQ(s.pointDone[1], 1);
    EXPECT_FLOAT_EQ(s.corners[0].y, -31.0f);
    int aimedAt = 0;
    for (int frame = 22; frame <= 80 && aimedAt == 0; ++frame)
    {
        p->OnProcess();
        EXPECT_FLOAT_EQ(s.corners[0].y, -31.0f) << "no height change while turning";
        if (s.pointDone[1] == 2)
            aimedAt = frame;
    }
    ASSERT_GT(aimedAt, 0);
    const int16_t heading = s.angleStep;
    p->OnProcess();
    EXPECT_EQ(s.angleStep, heading) << "flies on the way it points";
    EXPECT_FLOAT_EQ(s.corners[0].y, -30.0f);
    EXPECT_EQ(s.alpha, 188);

    // With fast copies it scatters instead: three times as fast, turned by under 45.
    auto q = Flight(42);
    SPrimSegment& t = q->segments[0];
    q->bindOffset = Vec3f{0.0f, 0.0f, 50.0f}; // +z: heading 91
    t.pointDone[2] = 1;
    t.distance = 10.0f;
    t.profile[1] = 5.0f;
    Run(*q, 3);
    EXPECT_EQ(t.pointDone[1], 2);
    EXPECT_FLOAT_EQ(t.profile[1], 15.0f);
    EXPECT_LE(std::abs(t.angleStep - 91), 44);
}

TEST_F(AfterImageFlightTest, TheShardMakesThePlayerLaunchItsTrailEveryFourthFrame)
{
    env.hasPlayer = true;
    auto p = Flight(97);
    SPrimSegment& s = p->segments[0];
    p->bindOffset = Vec3f{100.0f, 0.0f, 0.0f};
    s.profile[1] = 2.0f;
    Run(*p, 12);
    ASSERT_EQ(env.playerLaunches.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(env.playerLaunches[i].first, 416);
        EXPECT_FLOAT_EQ(env.playerLaunches[i].second.x, 8.0f * static_cast<float>(i + 1)) << i;
    }
    EXPECT_EQ(s.alpha, 0) << "without fast copies it neither fades in nor out";

    // Without a player nothing is launched and the shard flies on.
    env.hasPlayer = false;
    Run(*p, 4);
    EXPECT_FLOAT_EQ(s.corners[0].x, 32.0f);
}

TEST_F(AfterImageFlightTest, AJumpPeaksHalfWayAndFadesOnceOver)
{
    struct Case
    {
        uint8_t arcKind;
        float peak;
    } cases[] = {{0, 10.0f}, {15, 1.0f}, {7, 30.0f}};
    for (const Case& c : cases)
    {
        auto p = Flight(53);
        SPrimSegment& s = p->segments[0];
        s.pointDone[1] = 20;
        s.pointDone[2] = c.arcKind;
        s.profile[1] = 1.0f;
        s.profile[2] = -0.5f; // the path climbs
        s.alpha = 100;
        p->bindOffset = Vec3f{10.0f, 0.0f, 0.0f};
        Run(*p, 10);
        EXPECT_NEAR(s.corners[0].y, -5.0f - c.peak, 1e-4f) << int{c.arcKind};
        Run(*p, 10);
        EXPECT_NEAR(s.corners[0].y, -10.0f, 1e-4f) << int{c.arcKind};
        p->OnProcess(); // 21 / 20 = 1.05 still moves
        EXPECT_FLOAT_EQ(s.corners[0].x, 21.0f);
        EXPECT_EQ(s.alpha, 100);
        p->OnProcess();
        EXPECT_FLOAT_EQ(s.corners[0].x, 21.0f);
        EXPECT_EQ(s.alpha, 80);
        EXPECT_EQ(s.angle2, 22 * (c.arcKind == 15 ? 45 : 10) % 360);
    }

    // A flight of no frames only fades; a negative start waits on its spot.
    auto p = Flight(53);
    p->segments[0].alpha = 100;
    p->segments[0].profile[1] = 1.0f;
    p->OnProcess();
    EXPECT_EQ(p->segments[0].alpha, 80);
    EXPECT_FLOAT_EQ(p->segments[0].corners[0].x, 0.0f);
    auto q = Flight(53);
    q->segments[0].frameCounter = -3;
    q->segments[0].pointDone[1] = 20;
    q->segments[0].profile[1] = 1.0f;
    Run(*q, 3);
    EXPECT_FLOAT_EQ(q->segments[0].corners[0].x, 0.0f);
    EXPECT_EQ(q->segments[0].angle2, 0);
    q->OnProcess();
    EXPECT_EQ(q->segments[0].angle2, 10);
}

TEST_F(AfterImageFlightTest, TheQuickThrowFadesInFastAndOutAfterFourteenFrames)
{
    auto p = Flight(116);
    SPrimSegment& s = p->segments[0];
    s.angleStep = 90;
    s.profile[1] = 3.0f;
    Run(*p, 5);
    EXPECT_EQ(s.alpha, 225);
    p->OnProcess();
    EXPECT_EQ(s.alpha, 225);
    Run(*p, 9); // frame 15
    EXPECT_EQ(s.alpha, 215);
    EXPECT_NEAR(s.corners[0].z, 45.0f * SinDeg(90), 1e-4f);
    EXPECT_EQ(s.angle2, 360 - 15 * 15 % 360);
}

} // namespace
