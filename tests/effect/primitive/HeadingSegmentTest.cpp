#include "effect/primitive/CEffectPrim.h"
#include "foundation/math/DegreeTables.h"
#include "game/mode/CFramePacer.h"
#include "platform/text/Random.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/primitive/FakePrimLauncher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

class HeadingSegmentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedTicks = g_frameTickCount;
        g_frameTickCount = 1;
        platform::Random::Seed(9);
        launcher.position = Vec3f{};
    }
    void TearDown() override { g_frameTickCount = m_savedTicks; }

    std::unique_ptr<CEffectPrim> Objects(int id, int on = 1)
    {
        std::unique_ptr<CEffectPrim> p(launcher.Launch(id));
        p->duration = 100000;
        for (int i = 0; i < on; ++i)
            p->segments[i].state = 1;
        return p;
    }

    static void Run(CEffectPrim& p, int frames)
    {
        for (int i = 0; i < frames; ++i)
            p.OnProcess();
    }

    static float Distance(const Vec3f& a, const Vec3f& b)
    {
        return std::hypot(a.x - b.x, a.z - b.z);
    }

    FakeEffectEnvironment env;
    FakePrimLauncher launcher;

private:
    int m_savedTicks = 0;
};

TEST_F(HeadingSegmentTest, GlidersOnlyMoveOnTheirFirstFrameThenSpeedUpAndFade)
{
    for (const int id : {92, 86})
    {
        auto p = Objects(id);
        SPrimSegment& s = p->segments[0];
        s.profile[1] = 1.0f;
        p->bindOffset = Vec3f{10.0f, 0.0f, 0.0f};
        if (id == 92)
            s.angleStep = 0;
        p->OnProcess();
        EXPECT_EQ(s.alpha, 0) << id;
        EXPECT_FLOAT_EQ(s.profile[1], 1.0f) << id;
        EXPECT_NEAR(Distance(s.corners[0], Vec3f{}), 1.0f, 1e-5f) << id;
        Run(*p, 9);
        EXPECT_EQ(s.alpha, 90) << id;
        EXPECT_NEAR(s.profile[1], std::pow(1.02f, 9.0f), 1e-5f) << id;
        Run(*p, 18);
        EXPECT_EQ(s.alpha, 0) << id;
        EXPECT_EQ(s.state, 1) << id;
        p->OnProcess();
        EXPECT_EQ(s.state, 0) << id << " switched off once below 0";
    }
}

TEST_F(HeadingSegmentTest, AimedSegmentsSpreadAroundTheirAim)
{
    struct Case
    {
        int id;
        uint8_t mode2;
        int spread; // degrees either way
    } cases[] = {{45, 0, 30}, {86, 1, 5}, {86, 0, 15}, {120, 0, 0}};
    for (const Case& c : cases)
        for (int round = 0; round < 30; ++round)
        {
            auto p = Objects(c.id, 4);
            p->bindOffset = Vec3f{50.0f, 0.0f, 0.0f}; // straight ahead on +x
            for (SPrimSegment& s : p->segments)
            {
                s.pointDone[1] = c.mode2;
                s.profile[1] = 2.0f;
            }
            p->OnProcess();
            for (const SPrimSegment& s : p->segments)
            {
                const int off = s.angleStep > 180 ? s.angleStep - 360 : s.angleStep;
                ASSERT_GE(off, -c.spread) << c.id;
                ASSERT_LE(off, c.spread - (c.id == 45 ? 1 : 0)) << c.id;
                ASSERT_GE(s.angleStep, 0);
                ASSERT_LT(s.angleStep, 360);
            }
        }

    // Id 120 heads 0 and moves 2 along +x from its first frame, at a steady speed.
    auto p = Objects(120);
    p->bindOffset = Vec3f{50.0f, 0.0f, 0.0f};
    p->segments[0].profile[1] = 2.0f;
    Run(*p, 30);
    EXPECT_FLOAT_EQ(p->segments[0].corners[0].x, 60.0f);
    EXPECT_EQ(p->segments[0].alpha, 0);
}

TEST_F(HeadingSegmentTest, DriftingSparksFlashDownTheSegments)
{
    auto p = Objects(59, 4);
    for (SPrimSegment& s : p->segments)
    {
        s.pointDone[1] = 1;
        s.alpha = 0;
    }
    std::vector<int> flashes[4];
    for (int frame = 1; frame <= 60; ++frame)
    {
        p->OnProcess();
        for (int k = 0; k < 4; ++k)
            if (p->segments[k].pointDone[0] == 1)
                flashes[k].push_back(frame);
    }
    EXPECT_EQ(flashes[0], (std::vector<int>{35, 36}));
    EXPECT_EQ(flashes[2], (std::vector<int>{21, 22}));
    EXPECT_EQ(flashes[3], (std::vector<int>{14, 15}));
    // 15 a frame on frames 2 to 10, then 3 down: off on frame 56.
    EXPECT_EQ(p->segments[0].state, 0);
}

TEST_F(HeadingSegmentTest, EmbersRiseBurstAndStartAgainEveryTwoThousandFrames)
{
    launcher.position = Vec3f{40.0f, -5.0f, 7.0f};
    auto p = Objects(52);
    SPrimSegment& s = p->segments[0];
    s.corners[0] = Vec3f{1.0f, 0.0f, 2.0f};
    s.scale = 0.5f;
    s.angle2 = 30;
    Run(*p, 154);
    EXPECT_FLOAT_EQ(s.corners[0].y, -0.25f * 154.0f);
    EXPECT_EQ(s.pointDone[1], 0);
    p->OnProcess();
    EXPECT_FLOAT_EQ(s.corners[0].y, -38.75f);
    EXPECT_EQ(s.pointDone[1], 1);
    EXPECT_EQ(s.alpha, 250);
    p->OnProcess(); // bursting: up by sin(30) x 0.5 + 0.02, out by 0.5 cos(30)
    EXPECT_NEAR(s.corners[0].y, -38.75f + 0.25f + 0.02f, 1e-3f);
    EXPECT_NEAR(s.corners[0].x, 1.0f + 0.5f * CosDeg(30), 1e-4f);
    EXPECT_LE(s.alpha, 249);
    EXPECT_GE(s.alpha, 248);
    // Its past places: 3, 6 and 9 frames old.
    Run(*p, 1844); // frame 2000
    EXPECT_EQ(s.frameCounter, 2000);
    p->OnProcess();
    EXPECT_EQ(s.frameCounter, 0);
    EXPECT_EQ(s.pointDone[1], 0);
    EXPECT_FLOAT_EQ(s.corners[0].x, 25.0f);
    EXPECT_FLOAT_EQ(s.corners[0].y, -5.0f);
    EXPECT_GE(s.scale, 0.4f);
    EXPECT_LE(s.scale, 0.797f);
    EXPECT_GE(s.param, 0);
    EXPECT_LT(s.param, 360);
}

TEST_F(HeadingSegmentTest, EmbersFlashInTheirWindowAndKeepTheirPastPlaces)
{
    auto p = Objects(52);
    SPrimSegment& s = p->segments[0];
    s.pointDone[2] = static_cast<uint8_t>(-5); // the window is 155..175
    std::vector<int> frames;
    std::vector<int> kinds;
    for (int frame = 1; frame <= 200; ++frame)
    {
        p->OnProcess();
        if (s.pointDone[3] != 0)
        {
            frames.push_back(frame);
            kinds.push_back(s.pointDone[3]);
        }
        if (frame == 9)
        {
            // Shifted before this frame's rise: 1, 4 and 7 frames behind.
            EXPECT_FLOAT_EQ(s.corners[2].y, -0.25f * 8.0f);
            EXPECT_FLOAT_EQ(s.corners[1].y, -0.25f * 5.0f);
            EXPECT_FLOAT_EQ(s.corners[3].y, -0.25f * 2.0f);
        }
    }
    EXPECT_EQ(frames, (std::vector<int>{155, 157, 159, 175}));
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 1, 1}));
}

TEST_F(HeadingSegmentTest, AMissileWithoutATargetWaitsTurnsHomeAndFadesFromFrame51)
{
    auto p = Objects(122, 4);
    SPrimSegment& s = p->segments[0];
    p->bindOffset.y = 77.0f; // nobody
    s.corners[0] = Vec3f{30.0f, 0.0f, 0.0f};
    s.angleStep = 90;
    s.profile[1] = 2.0f;
    s.alpha = 100;
    p->OnProcess();
    EXPECT_FLOAT_EQ(s.corners[0].x, 30.0f);
    EXPECT_FLOAT_EQ(s.corners[0].z, 0.0f);
    EXPECT_EQ(s.pointDone[1], 20);
    Run(*p, 4); // frames 2 to 5: straight on the launcher's heading
    EXPECT_EQ(s.angleStep, 90);
    EXPECT_NEAR(s.corners[0].z, 8.0f, 1e-4f);
    p->OnProcess();
    EXPECT_EQ(s.angleStep, 85) << "turns toward the primitive";
    Run(*p, 44); // frame 50
    EXPECT_EQ(s.pointDone[1], 20);
    const int alphaAt50 = s.alpha;
    p->OnProcess(); // frame 51
    EXPECT_EQ(s.pointDone[1], 10);
    Run(*p, 1);
    EXPECT_EQ(s.alpha, alphaAt50 - 5);
}

TEST_F(HeadingSegmentTest, TheShortMissileFadesFromFrame21AtTheLatest)
{
    env.AddActor(500, Vec3f{0.0f, 0.0f, 400.0f});
    auto p = Objects(125);
    SPrimSegment& s = p->segments[0];
    p->bindOffset.y = 500.0f;
    s.profile[1] = 1.0f;
    p->OnProcess();
    // 91 to the actor, turned 25 to 45 to the side.
    EXPECT_GE(s.angleStep, 91 + 25);
    EXPECT_LE(s.angleStep, 91 + 45);
    int fadingFrom = 0;
    for (int frame = 2; frame <= 21; ++frame)
    {
        p->OnProcess();
        ASSERT_LE(s.alpha, 120);
        if (fadingFrom == 0 && s.pointDone[1] == 10)
            fadingFrom = frame;
    }
    EXPECT_GT(fadingFrom, 5);
    EXPECT_LE(fadingFrom, 21);

    // Without its actor it fades at once.
    auto q = Objects(125);
    q->bindOffset.y = 501.0f;
    q->OnProcess();
    EXPECT_EQ(q->segments[0].pointDone[1], 10);
}

TEST_F(HeadingSegmentTest, MissilesHomeOnTheActorTheIntegerIdNames)
{
    // Two actors whose ids a float cannot tell apart.
    env.AddActor(16777217, Vec3f{0.0f, 0.0f, 100.0f});
    env.AddActor(16777216, Vec3f{0.0f, 0.0f, -100.0f});
    struct Case
    {
        uint32_t integerId;
        int16_t firstHeading;
        Vec3f actor;
    } cases[] = {{16777217u, 181, Vec3f{0.0f, 0.0f, 100.0f}}, {0u, 359, Vec3f{0.0f, 0.0f, -100.0f}}};
    for (const Case& c : cases)
    {
        auto p = Objects(122, 4);
        SPrimSegment& s = p->segments[0];
        p->bindOffset.y = static_cast<float>(16777217u);
        launcher.targetActorId = c.integerId;
        s.profile[1] = 2.0f;
        p->OnProcess();
        EXPECT_EQ(s.angleStep, c.firstHeading) << c.integerId;
        const Vec3f other{0.0f, 0.0f, -c.actor.z};
        float closest = 1e9f;
        float closestOther = 1e9f;
        for (int frame = 2; frame <= 120; ++frame)
        {
            p->OnProcess();
            closest = std::min(closest, Distance(s.corners[0], c.actor));
            closestOther = std::min(closestOther, Distance(s.corners[0], other));
        }
        // It curves onto the actor it names (turning one way only, it circles it).
        EXPECT_LT(closest, 20.0f) << c.integerId;
        EXPECT_GT(closestOther, 100.0f) << c.integerId;
        EXPECT_EQ(s.pointDone[1], 0) << "still homing";
    }
}

TEST_F(HeadingSegmentTest, TrailsDimByFourFifthsPerStep)
{
    for (const int id : {122, 119})
    {
        auto p = Objects(id, 4);
        SPrimSegment& s = p->segments[0];
        s.frameCounter = 29; // past the fade-in of both
        s.alpha = 250;
        p->bindOffset = Vec3f{10.0f, 0.0f, 0.0f};
        p->bindOffset.y = 77.0f;
        s.profile[1] = 0.0f;
        p->OnProcess(); // 30: the trail moves
        if (id == 119)
        {
            EXPECT_EQ(p->segments[1].alpha, 196) << "the object dims by 5 first";
            continue;
        }
        Run(*p, 9);
        EXPECT_EQ(p->segments[1].alpha, 200);
        EXPECT_EQ(p->segments[2].alpha, 160);
        EXPECT_EQ(p->segments[3].alpha, 128);
        EXPECT_EQ(p->segments[1].param, p->segments[0].param);
        EXPECT_EQ(p->segments[2].param, (p->segments[0].param + 360 - 90) % 360) << "three turns of 30 behind";
    }
}

TEST_F(HeadingSegmentTest, ThrownObjectsBrightenForNineFramesAndFade)
{
    struct Case
    {
        int id;
        int peak;
    } cases[] = {{119, 225}, {126, 54}};
    for (const Case& c : cases)
    {
        auto p = Objects(c.id, 4);
        SPrimSegment& s = p->segments[0];
        s.profile[1] = 1.0f;
        p->bindOffset = Vec3f{0.0f, 0.0f, 10.0f};
        Run(*p, 10);
        EXPECT_EQ(s.alpha, c.peak) << c.id;
        EXPECT_EQ(s.angleStep, 91);
        EXPECT_EQ(s.param, 300);
        EXPECT_NEAR(s.profile[1], std::pow(1.02f, 9.0f), 1e-5f);
        EXPECT_EQ(p->segments[1].alpha, c.id == 119 ? 160 : 38) << "0.8 of the alpha at frame 9";
        p->OnProcess();
        EXPECT_EQ(s.alpha, c.peak - (c.id == 119 ? 5 : 3)) << c.id;
    }
}

} // namespace
