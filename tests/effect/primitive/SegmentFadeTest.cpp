#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CFramePacer.h"
#include "platform/text/Random.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace
{

class SegmentFadeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        platform::Random::Seed(3);
        launcher.position = Vec3f{6.0f, -2.0f, 1.0f};
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    std::unique_ptr<CEffectPrim> Segments(int id, int layersOn = 1)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->duration = 100000;
        for (int i = 0; i < layersOn; ++i)
            p->segments[i].state = 1;
        return p;
    }

    // The alpha of segment 0 after each of frames 1..frames.
    std::vector<int> AlphaTrace(CEffectPrim& p, int frames)
    {
        std::vector<int> trace;
        for (int i = 0; i < frames; ++i)
        {
            p.OnProcess();
            trace.push_back(p.segments[0].alpha);
        }
        return trace;
    }

    FakeEffectEnvironment env;
    FakePrimLauncher launcher;

private:
    int m_savedTicks = 0;
};

TEST_F(SegmentFadeTest, FlashesStayDarkForTenFramesBrightenForTenAndFade)
{
    struct Case
    {
        int start;
        uint8_t mode2;
        int mapType;
        int step;
    } cases[] = {{0, 0, 0, 15}, {-5, 0, 0, 15}, {0, 24, 1, 8}, {0, 24, 0, 15}, {0, 3, 1, 15}};
    for (const Case& c : cases)
    {
        env.mapType = c.mapType;
        auto p = Segments(44);
        p->segments[0].frameCounter = c.start;
        p->segments[0].pointDone[1] = c.mode2;
        p->segments[0].profile[0] = 0.5f; // the scroll per frame
        const std::vector<int> trace = AlphaTrace(*p, 80);
        const int dark = 10 - c.start;
        for (int f = 1; f <= 80; ++f)
        {
            const int lit = f - dark; // frames of brightening so far
            int expected = 0;
            if (lit > 0)
                expected = std::max(0, std::min(lit, 10) * c.step - 5 * std::max(0, lit - 10));
            ASSERT_EQ(trace[static_cast<size_t>(f - 1)], expected) << c.start << "/" << c.step << " frame " << f;
        }
        // The scroll runs only on positive counters.
        EXPECT_FLOAT_EQ(p->segments[0].scale, 0.5f * static_cast<float>(80 + std::min(c.start, 0)));
    }
}

TEST_F(SegmentFadeTest, ShortFlashesPeakAndSwitchOff)
{
    for (const int16_t angle : {0, 1})
    {
        auto p = Segments(73);
        p->segments[0].angle = angle;
        p->segments[0].param = -4;
        p->segments[0].angleStep = 365;
        const std::vector<int> trace = AlphaTrace(*p, 12);
        const int peak = angle == 0 ? 80 : 40;
        EXPECT_EQ(trace[7], peak) << "frame 8";
        EXPECT_EQ(trace[6], angle == 0 ? 70 : 35);
        EXPECT_EQ(trace[8], peak - 30);
        EXPECT_EQ(p->segments[0].param, 0);
        EXPECT_EQ(p->segments[0].angleStep, 5);
        const int offFrame = angle == 0 ? 11 : 10;
        EXPECT_EQ(trace[static_cast<size_t>(offFrame - 1)], 0);
        EXPECT_EQ(p->segments[0].state, 0) << angle;
    }
}

TEST_F(SegmentFadeTest, FlowersOpenByKindAndOnlyKindThreeOutlastsFrame1400)
{
    struct Case
    {
        int16_t kind;
        int16_t openCap;
        int alphaAt11;
        int alphaAt1500;
    } cases[] = {{2, 180, 11, 0}, {1, 120, 110, 0}, {3, 120, 110, 110}, {0, 120, 110, 0}};
    for (const Case& c : cases)
    {
        auto p = Segments(62);
        p->segments[0].angle = c.kind;
        p->OnProcess();
        EXPECT_EQ(p->segments[0].angle2, 3);
        for (int f = 2; f <= 11; ++f)
            p->OnProcess();
        EXPECT_EQ(p->segments[0].alpha, c.alphaAt11) << c.kind;
        for (int f = 12; f <= 1500; ++f)
            p->OnProcess();
        EXPECT_EQ(p->segments[0].angle2, c.openCap) << c.kind;
        EXPECT_EQ(p->segments[0].alpha, c.alphaAt1500) << c.kind;
        EXPECT_EQ(p->segments[0].angleStep, 1500 * 5 % 360) << c.kind;
    }
}

TEST_F(SegmentFadeTest, ExpandingRingsGrowToTheirCapsAndSwitchOffWhenFaded)
{
    for (const uint8_t mode : {0, 1})
    {
        auto p = Segments(75);
        SPrimSegment& s = p->segments[0];
        s.pointDone[0] = mode;
        s.alpha = 20;
        for (int f = 1; f <= 40 && s.state == 1; ++f)
            p->OnProcess();
        const float cap = mode == 1 ? 2.0f : 4.0f;
        EXPECT_GE(s.distance, cap) << int{mode};
        EXPECT_LE(s.distance, cap * 1.1f + 1e-4f) << int{mode};
        EXPECT_EQ(s.state, 0) << int{mode};
        EXPECT_EQ(s.alpha, 0);
    }
}

TEST_F(SegmentFadeTest, SlowFadesStopWhereTheirCountersSay)
{
    // Id 93 brightens and turns for 180 frames, dims for 180 and then holds.
    auto p = Segments(93);
    p->segments[0].state = 5; // any state above 0
    p->segments[0].param = 400;
    const std::vector<int> trace = AlphaTrace(*p, 400);
    EXPECT_EQ(trace[179], 180);
    EXPECT_EQ(trace[359], 0);
    EXPECT_EQ(trace[399], 0);
    EXPECT_EQ(p->segments[0].angleStep, 360) << "does not wrap";
    EXPECT_EQ(p->segments[0].param, 40);

    // Id 103: mode6 10 never fades; 1 fades after 120, others after 60.
    struct Case
    {
        uint8_t mode6;
        int at100;
        int at140;
    } cases[] = {{10, 40, 40}, {1, 40, 20}, {0, 0, 0}};
    for (const Case& c : cases)
    {
        auto q = Segments(103);
        q->segments[0].pointDone[5] = c.mode6;
        const std::vector<int> t = AlphaTrace(*q, 140);
        EXPECT_EQ(t[39], 40) << int{c.mode6};
        EXPECT_EQ(t[99], c.at100) << int{c.mode6};
        EXPECT_EQ(t[139], c.at140) << int{c.mode6};
        EXPECT_GE(q->segments[0].angleStep, 0);
        EXPECT_LT(q->segments[0].angleStep, 360);
    }
}

TEST_F(SegmentFadeTest, SegmentsTurnAndFadeByTheirIds)
{
    struct Case
    {
        const char* name;
        int id;
        std::function<void(CEffectPrim&)> setUp;
        int frames;
        std::function<void(const CEffectPrim&)> check;
    };
    const Case cases[] = {
        {"26 turns down with value5 14", 26, [](CEffectPrim& p) { p.segments[0].profile[4] = 14.0f; }, 2,
         [](const CEffectPrim& p) { EXPECT_EQ(p.segments[0].angleStep, 358); }},
        {"26 turns up otherwise", 26, [](CEffectPrim& p) { p.segments[0].angleStep = 359; }, 2,
         [](const CEffectPrim& p) { EXPECT_EQ(p.segments[0].angleStep, 1); }},
        {"69 keeps its second corner scale away toward angleStep", 69,
         [](CEffectPrim& p) {
             SPrimSegment& s = p.segments[0];
             s.corners[0] = Vec3f{10.0f, -5.0f, 20.0f};
             s.corners[1].y = -9.0f;
             s.scale = 4.0f;
             s.angleStep = 60;
             s.profile[4] = 2.0f;
         },
         7,
         [](const CEffectPrim& p) {
             const SPrimSegment& s = p.segments[0];
             EXPECT_FLOAT_EQ(s.corners[1].x, 10.0f + 4.0f * CosDeg(60));
             EXPECT_FLOAT_EQ(s.corners[1].z, 20.0f + 4.0f * SinDeg(60));
             EXPECT_FLOAT_EQ(s.corners[1].y, -9.0f);
             EXPECT_EQ(s.alpha, 10 - 2) << "five rises of 2, then falls of 1";
         }},
        {"69 value5 5 rises by 8 for twenty frames", 69, [](CEffectPrim& p) { p.segments[0].profile[4] = 5.0f; }, 23,
         [](const CEffectPrim& p) { EXPECT_EQ(p.segments[0].alpha, 160 - 6); }},
        {"72 brightens by 5 up to 46 without its flag", 72, [](CEffectPrim& p) { p.segments[0].distance = 70.0f; },
         20,
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.segments[0].alpha, 50);
             EXPECT_FLOAT_EQ(p.segments[0].distance, 10.0f);
         }},
        {"72 with its flag flashes and fades after 65", 72, [](CEffectPrim& p) { p.segments[0].pointDone[10] = 1; },
         70,
         [](const CEffectPrim& p) { EXPECT_EQ(p.segments[0].alpha, 0); }},
        {"172 is stepped as 72", 172, nullptr, 3, [](const CEffectPrim& p) { EXPECT_EQ(p.segments[0].alpha, 15); }},
        {"77 turns by value2, fractions dropped", 77, [](CEffectPrim& p) { p.segments[0].profile[1] = 7.9f; }, 50,
         [](const CEffectPrim& p) { EXPECT_EQ(p.segments[0].angleStep, 350 % 360); }},
        {"79 only counts", 79, [](CEffectPrim& p) { p.segments[0].alpha = 9; }, 4,
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.segments[0].frameCounter, 4);
             EXPECT_EQ(p.segments[0].alpha, 9);
         }},
        {"91 swells, spins by 1 or 2 and fades after 70", 91, [](CEffectPrim& p) { p.segments[0].scale = 1.0f; }, 90,
         [](const CEffectPrim& p) {
             EXPECT_EQ(p.segments[0].alpha, 50 - 40);
             EXPECT_NEAR(p.segments[0].scale, std::pow(1.01f, 90.0f), 1e-3f);
             EXPECT_GE(p.segments[0].param, 90);
             EXPECT_LE(p.segments[0].param, 180);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto p = Segments(c.id);
        if (c.setUp)
            c.setUp(*p);
        for (int f = 0; f < c.frames; ++f)
            p->OnProcess();
        c.check(*p);
    }
}

TEST_F(SegmentFadeTest, CameraFacingFadersFaceTheCameraAndFollowTheLauncher)
{
    env.longitude = 90.0f;
    env.latitude = 30.0f;
    for (const int id : {72, 172})
    {
        auto p = Segments(id);
        p->position = Vec3f{};
        p->OnProcess();
        EXPECT_EQ(p->segments[0].angle, 270) << id;
        EXPECT_EQ(p->segments[1].angle, 60) << id;
        EXPECT_FLOAT_EQ(p->position.x, 6.0f) << id;
    }
}

} // namespace
