#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CFramePacer.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace
{

class RingProfileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        launcher.position = Vec3f{3.0f, 0.0f, 4.0f};
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    std::unique_ptr<CEffectPrim> Rings(int id, int layersOn = 1)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->duration = 100000;
        for (int i = 0; i < layersOn; ++i)
            p->segments[i].state = 1;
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

TEST_F(RingProfileTest, RisingRingsWaitTwoHundredFramesRiseOverNinetyAndSinkFromEightHundred)
{
    auto p = Rings(41, 2);
    p->segments[0].distance = 30.0f;
    p->segments[1].distance = 30.0f;
    p->segments[1].angle = 1; // dims after frame 250
    p->segments[1].alpha = 100;
    struct Point
    {
        int frame;
        float height;
    } points[] = {{1, 0.0f},     {199, 0.0f},  {200, 0.0f},  {230, 15.0f}, {290, 30.0f},
                  {799, 30.0f},  {800, 29.0f}, {828, 1.0f},  {829, 0.0f},  {900, 0.0f}};
    int frame = 0;
    for (const Point& point : points)
    {
        Run(*p, point.frame - frame);
        frame = point.frame;
        for (int j = 0; j < SPrimSegment::kProfilePoints; ++j)
            ASSERT_NEAR(p->segments[0].profile[j], point.height, 1e-4f) << "frame " << frame << " point " << j;
    }
    EXPECT_EQ(p->segments[0].angleStep, 900 % 360);
    EXPECT_EQ(p->segments[0].alpha, 0) << "only angle 1 dims";
    EXPECT_EQ(p->segments[1].alpha, 0);
    EXPECT_FLOAT_EQ(p->segments[0].distance, 0.0f);
}

TEST_F(RingProfileTest, RipplingRingsSwellAlongTheirLengthAndFadeOnceTurned)
{
    auto p = Rings(57, 4);
    for (SPrimSegment& s : p->segments)
    {
        s.pointDone[1] = 10; // mode2: the amplitude
        s.alpha = 200;
    }
    Run(*p, 45);
    const SPrimSegment& s = p->segments[0];
    EXPECT_NEAR(s.distance, 10.0f, 1e-4f);
    EXPECT_NEAR(s.profile[0], 10.0f, 1e-4f);
    EXPECT_NEAR(s.profile[20], 10.0f, 1e-3f);
    EXPECT_NEAR(s.profile[10], 10.0f * (1.0f + 0.3f * SinDeg(45)), 1e-4f);
    EXPECT_NEAR(s.profile[10], 12.12f, 0.01f);
    // Segments turn by 5, 4, 3 and 2 a frame.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(p->segments[k].angleStep, 45 * (5 - k) % 360) << k;
    // Segment 2 ripples at three times its counter plus 60.
    EXPECT_NEAR(p->segments[2].profile[10], 10.0f * (1.0f + 0.3f * SinDeg(3 * 105 % 360)), 1e-4f);

    Run(*p, 44); // counter 89: dimmed from counter 68 on
    EXPECT_EQ(s.mode(1), 0);
    EXPECT_EQ(s.alpha, 200 - 22);
    p->OnProcess(); // counter 90
    EXPECT_EQ(s.mode(1), 1);
    const float kept = s.distance;
    p->OnProcess();
    EXPECT_EQ(s.alpha, 168);
    EXPECT_FLOAT_EQ(s.distance, kept);
}

TEST_F(RingProfileTest, LoopingRingsRestartUntilTheirControlCounterEnds)
{
    struct Case
    {
        int mode;
        int lastRestartBelow; // control counter
        int lastRestartAbove;
    } cases[] = {{1, 121, 60}, {4, 121, 60}, {2, 1401, 1300}, {3, 1401, 1300}};
    for (const Case& c : cases)
    {
        auto p = Rings(63, 1);
        SPrimSegment& ring = p->segments[0];
        ring.distance = 20.0f;
        p->segments[3].angle = static_cast<int16_t>(c.mode);
        if (c.mode == 3)
            ring.scale = 14.0f;
        int lastRestart = -1;
        int restarts = 0;
        for (int frame = 1; frame <= 1600 && ring.state == 1; ++frame)
        {
            const int before = ring.frameCounter;
            p->OnProcess();
            if (ring.frameCounter < before)
            {
                lastRestart = p->segments[3].frameCounter;
                ++restarts;
                EXPECT_FLOAT_EQ(ring.scale, c.mode == 3 ? 14.0f : 0.0f);
            }
            const float height = ring.frameCounter < 11 ? SinDeg(9 * ring.frameCounter) * 20.0f : 20.0f;
            ASSERT_NEAR(ring.profile[7], height, 1e-4f);
        }
        EXPECT_EQ(ring.state, 0) << c.mode;
        EXPECT_GT(restarts, 1) << c.mode;
        EXPECT_LT(lastRestart, c.lastRestartBelow) << c.mode;
        EXPECT_GT(lastRestart, c.lastRestartAbove) << c.mode;
    }
}

TEST_F(RingProfileTest, PulsingBandsGrowInAndPingPongTheirSecondValue)
{
    auto p = Rings(64, 1);
    SPrimSegment& s = p->segments[0];
    s.distance = 10.0f;
    s.angle = 100; // fades after frame 100
    s.alpha = 50;
    s.profile[3] = 4.0f;
    Run(*p, 30);
    EXPECT_NEAR(s.profile[2], 10.0f * (0.65f + 0.35f * SinDeg(30)) * SinDeg(30), 1e-4f);
    EXPECT_FLOAT_EQ(s.profile[5], 30.0f);
    Run(*p, 170); // counter 200
    EXPECT_NEAR(s.profile[2], 10.0f * (0.65f + 0.35f * SinDeg(200)), 1e-4f);
    EXPECT_EQ(s.alpha, 0);
    EXPECT_FLOAT_EQ(s.profile[5], 200.0f);
    EXPECT_FLOAT_EQ(s.profile[6], 0.0f);
    p->OnProcess();
    EXPECT_FLOAT_EQ(s.profile[5], 200.0f);
    EXPECT_FLOAT_EQ(s.profile[6], 1.0f);
    Run(*p, 200);
    EXPECT_FLOAT_EQ(s.profile[5], 0.0f);
    EXPECT_FLOAT_EQ(s.profile[6], 1.0f);
    p->OnProcess();
    EXPECT_FLOAT_EQ(s.profile[5], 0.0f);
    EXPECT_FLOAT_EQ(s.profile[6], 0.0f);
    p->OnProcess();
    EXPECT_FLOAT_EQ(s.profile[5], 1.0f);
}

TEST_F(RingProfileTest, BandsFadeOnlyAfterTheirMasterMoves)
{
    auto p = Rings(90, 1);
    SPrimSegment& s = p->segments[0];
    s.distance = 40.0f;
    s.profile[4] = 25.0f; // value5: the 18-frame fade
    s.angle = 3000;
    Run(*p, 250);
    EXPECT_FLOAT_EQ(s.profile[2], 40.0f) << "a still master starts no fade";
    EXPECT_EQ(s.angle, 3000);
    launcher.position.x += 1.0f;
    p->OnProcess();
    EXPECT_EQ(s.angle, 251);
    EXPECT_FLOAT_EQ(s.profile[2], 40.0f);
    for (int step = 1; step <= 18; ++step)
    {
        p->OnProcess();
        EXPECT_NEAR(s.profile[2], SinDeg((18 - step) * 5) * 40.0f, 1e-4f) << step;
    }
    Run(*p, 5);
    EXPECT_FLOAT_EQ(s.profile[2], 0.0f);

    // Below 10 the fade ends at a fixed frame whatever the master does.
    for (const float value5 : {0.0f, 5.0f})
    {
        auto q = Rings(90, 1);
        SPrimSegment& t = q->segments[0];
        t.distance = 40.0f;
        t.profile[4] = value5;
        t.angle = 0;
        const int end = value5 == 0.0f ? 2505 : 2475;
        t.frameCounter = end - 46;
        q->OnProcess();
        EXPECT_NEAR(t.profile[2], SinDeg(45) * 40.0f, 1e-4f) << value5;
        t.frameCounter = end - 1;
        q->OnProcess();
        EXPECT_FLOAT_EQ(t.profile[2], 0.0f) << value5;
    }

    // The counter stops at 29000; the later segments scroll by 0.5 and wrap.
    auto r = Rings(90, 3);
    r->segments[0].frameCounter = 28999;
    r->segments[2].profile[0] = 1.0f;
    r->segments[2].scale = 7.8f;
    Run(*r, 2);
    EXPECT_EQ(r->segments[0].frameCounter, 29000);
    EXPECT_NEAR(r->segments[2].scale, 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(r->segments[0].scale, 0.0f);
}

TEST_F(RingProfileTest, DomesRiseAsHalfASineAndFrozenPointsKeepTheirHeight)
{
    auto p = Rings(121, 2);
    p->duration = 300;
    SPrimSegment& s = p->segments[0];
    s.distance = 20.0f;
    s.pointDone[5] = 1;
    s.profile[5] = 3.0f;
    Run(*p, 30);
    EXPECT_NEAR(s.profile[10], 20.0f * SinDeg(90) * SinDeg(30), 1e-4f);
    EXPECT_NEAR(s.profile[3], 20.0f * SinDeg(27) * SinDeg(30), 1e-4f);
    EXPECT_FLOAT_EQ(s.profile[5], 3.0f);
    EXPECT_EQ(s.alpha, 150);
    EXPECT_EQ(s.angleStep, 90);
    EXPECT_EQ(p->segments[1].angleStep, 120);
    Run(*p, 60);
    EXPECT_NEAR(s.profile[10], 20.0f, 1e-4f);
    EXPECT_NEAR(s.profile[0], 0.0f, 1e-4f);
    s.distance = 40.0f;
    Run(*p, 10);
    EXPECT_NEAR(s.profile[10], 20.0f, 1e-4f) << "past frame 90 the dome keeps its shape";
    EXPECT_EQ(s.alpha, 180);
    Run(*p, 160); // counter 260 = duration - 40
    EXPECT_EQ(s.alpha, 175);

    // A far offset caps the alpha; one far beyond every range gives 0.
    for (const auto& [offset, cap] : {std::pair{60.0f, 150}, std::pair{1.0e9f, 0}, std::pair{50.0f, 180}})
    {
        auto q = Rings(121, 1);
        q->relPos.x = offset;
        q->segments[0].alpha = 175;
        q->OnProcess();
        EXPECT_EQ(q->segments[0].alpha, std::min(180, cap)) << offset;
    }
}

} // namespace
