#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{

using PulseBurstTest = RoutineTest;

// The frames on which an effect of the id launches primitives of primId, and those primitives.
struct Launches
{
    std::vector<int> frames;
    std::vector<const CEffectPrim*> prims;
};

Launches LaunchesOf(CVelEffect* effect, int primId, int passes)
{
    Launches out;
    size_t seen = 0;
    for (int frame = 0; frame < passes; ++frame)
    {
        if (!effect->OnProcess())
            break;
        std::vector<const CEffectPrim*> now;
        for (const CEffectPrim* prim : effect->m_prims)
            if (prim->primId == primId)
                now.push_back(prim);
        if (now.size() != seen)
            out.frames.push_back(frame);
        seen = now.size();
        out.prims = now;
    }
    return out;
}

TEST_F(PulseBurstTest, ShockwavesCoverTheTurnOverTheirFirstFrames)
{
    struct Case
    {
        int id;
        int primId;
        std::vector<int> frames;
        int step;
        float scale;
    };
    const Case cases[] = {
        {895, 162, {0, 1, 2}, 30, 100.0f}, {896, 163, {0, 1, 2}, 30, 50.0f},
        {897, 164, {0, 1, 2}, 30, 100.0f}, {898, 165, {0, 1, 2}, 30, 0.0f},
        {900, 166, {0, 1}, 45, 6.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Reset();
        const Launches launches = LaunchesOf(Start(c.id, 20), c.primId, 10);
        EXPECT_EQ(launches.frames, c.frames);
        // Every step of the turn once (900 lays an inner and an outer wave on each).
        std::multiset<int> params;
        for (const CEffectPrim* prim : launches.prims)
            for (const SPrimSegment& s : prim->segments)
            {
                params.insert(s.param);
                EXPECT_EQ(s.state, 1);
                EXPECT_FLOAT_EQ(s.profile[0], -5.0f);
            }
        const int copies = c.id == 900 ? 2 : 1;
        for (int angle = 0; angle < 360; angle += c.step)
            EXPECT_EQ(static_cast<int>(params.count(angle)), copies) << angle;
        EXPECT_EQ(static_cast<int>(params.size()), 360 / c.step * copies);
        EXPECT_FLOAT_EQ(launches.prims.front()->segments[0].scale, c.scale);
    }
}

TEST_F(PulseBurstTest, RingBurstsTakeTheirHeightAndRingsByKind)
{
    // 899 (kind 12): one of three heights; 800 (kind 3) always 6.
    std::set<float> heights;
    for (int run = 0; run < 6; ++run)
    {
        Reset();
        for (const CEffectPrim* prim : LaunchesOf(Start(899, 20), 137, 2).prims)
        {
            heights.insert(prim->height);
            for (int i = 0; i < 4; ++i)
            {
                EXPECT_EQ(prim->segments[i].alpha, 130);
                EXPECT_FLOAT_EQ(prim->segments[i].distance, static_cast<float>(30 + 30 * i));
                EXPECT_GE(prim->segments[i].frameCounter, 50);
                EXPECT_EQ(prim->segments[i].angleStep, 90 * i);
            }
        }
    }
    EXPECT_EQ(heights, (std::set<float>{4.0f, 40.0f, 41.0f}));
    Reset();
    const Launches red = LaunchesOf(Start(800, 20), 137, 3);
    EXPECT_EQ(red.frames, (std::vector<int>{0}));
    ASSERT_EQ(red.prims.size(), 3u);
    for (const CEffectPrim* prim : red.prims)
    {
        EXPECT_FLOAT_EQ(prim->height, 6.0f);
        EXPECT_FLOAT_EQ(std::hypot(prim->segments[0].corners[0].x, prim->segments[0].corners[0].z), 5.0f);
        EXPECT_FLOAT_EQ(prim->segments[0].corners[3].x, 0.0f);
    }
    // 718 (kind 11): faint rings spread 20 apart, their speed 6 to 9.
    Reset();
    const Launches white = LaunchesOf(Start(718, 20), 137, 1);
    ASSERT_EQ(white.prims.size(), 3u);
    for (const CEffectPrim* prim : white.prims)
    {
        EXPECT_FLOAT_EQ(prim->height, 5.0f);
        for (int i = 0; i < 4; ++i)
        {
            const SPrimSegment& s = prim->segments[i];
            EXPECT_EQ(s.alpha, 50);
            EXPECT_FLOAT_EQ(s.distance, static_cast<float>(60 + 20 * i));
            const float speed = std::hypot(s.corners[0].x, s.corners[0].z);
            EXPECT_GE(speed, 6.0f - 1e-4f);
            EXPECT_LE(speed, 9.0f + 1e-4f);
        }
    }
    // 804's bursts carry the way to the target.
    Reset();
    CVelEffect* effect = Start(804, 20);
    effect->m_targetPos = Vec3f{100.0f, -10.0f, 90.0f};
    const Launches toward = LaunchesOf(effect, 137, 1);
    ASSERT_EQ(toward.prims.size(), 7u);
    EXPECT_FLOAT_EQ(toward.prims[0]->segments[2].corners[3].x, 60.0f);
    EXPECT_FLOAT_EQ(toward.prims[0]->segments[2].corners[3].z, 20.0f);
    EXPECT_GE(toward.prims[0]->height, 4.0f); // kind 10: 4 to 8
    EXPECT_LE(toward.prims[0]->height, 8.0f);
    EXPECT_EQ(toward.prims[0]->segments[0].alpha, 150);
}

TEST_F(PulseBurstTest, PulsesComeEveryHundredFramesAndWavesOnZeroAndTen)
{
    const Launches pulses = LaunchesOf(Start(1655, 250), 63, 249);
    EXPECT_EQ(pulses.frames, (std::vector<int>{0, 100, 200}));
    for (const CEffectPrim* prim : pulses.prims)
    {
        EXPECT_FLOAT_EQ(prim->height, 29.0f);
        EXPECT_EQ(prim->segments[3].angle, 5);
        EXPECT_EQ(prim->segments[3].state, 0);
        EXPECT_EQ(prim->segments[2].frameCounter, -20);
        EXPECT_EQ(prim->segments[2].param, 4);
        EXPECT_EQ(prim->segments[1].pointDone[20], 1);
    }
    // The pulse's height and its fourth segment's kind by the routine's kind.
    struct Pulse
    {
        int id;
        float height;
        int lastAngle;
    };
    for (const Pulse& c : {Pulse{822, 4.0f, 4}, Pulse{827, 8.0f, 4}, Pulse{829, 6.0f, 4}, Pulse{1569, 28.0f, 1}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        const Launches kind = LaunchesOf(Start(c.id, 50), 63, 1);
        ASSERT_EQ(kind.prims.size(), 1u);
        EXPECT_FLOAT_EQ(kind.prims[0]->height, c.height);
        EXPECT_EQ(kind.prims[0]->segments[3].angle, c.lastAngle);
    }
    Reset();
    const Launches waves = LaunchesOf(Start(867, 100), 132, 30);
    EXPECT_EQ(waves.frames, (std::vector<int>{0, 10}));
    for (int i = 0; i < 4; ++i)
    {
        const SPrimSegment& s = waves.prims[0]->segments[i];
        EXPECT_EQ(s.alpha, 100);
        EXPECT_FLOAT_EQ(s.distance, 10.0f);
        EXPECT_FLOAT_EQ(s.profile[3], static_cast<float>(i)); // value4: the shard's place
        EXPECT_FLOAT_EQ(s.profile[4], 10.0f);
    }
    EXPECT_FLOAT_EQ(waves.prims[0]->segments[3].profile[5], 4.0f); // value6: the colour
    EXPECT_EQ(waves.prims[0]->segments[3].frameCounter, -60);
}

TEST_F(PulseBurstTest, OrbitingBallsAreCountedByTheTargetsX)
{
    struct Case
    {
        float count;
        std::vector<float> spacing;
    };
    const Case cases[] = {{2.5f, {0.0f, 144.0f}},
                          {0.9f, {}},
                          {7.0f, {0.0f, 51.428571f, 102.857143f, 154.285714f, 205.714286f}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.count);
        Reset();
        CVelEffect* effect = Start(833, 20);
        effect->m_targetPos.x = c.count;
        const Launches balls = LaunchesOf(effect, 145, 3);
        std::vector<float> spacing;
        for (const CEffectPrim* prim : balls.prims)
        {
            spacing.push_back(prim->segments[0].profile[6]);
            EXPECT_FLOAT_EQ(prim->segments[0].profile[7], -15.0f); // value8: the orbit's height
            EXPECT_EQ(prim->segments[0].pointDone[0], 1);
            EXPECT_EQ(prim->segments[1].state, 0);
            EXPECT_EQ(prim->segments[1].param, 200);
        }
        ASSERT_EQ(spacing.size(), c.spacing.size());
        for (size_t i = 0; i < spacing.size(); ++i)
            EXPECT_NEAR(spacing[i], c.spacing[i], 1e-3f);
    }
}

TEST_F(PulseBurstTest, SparkSpheresLieOnTheirSphere)
{
    const Launches sparks = LaunchesOf(Start(909, 20), 159, 2);
    ASSERT_EQ(sparks.prims.size(), 40u);
    for (const CEffectPrim* prim : sparks.prims)
        for (const SPrimSegment& s : prim->segments)
        {
            const Vec3f p = s.corners[0];
            EXPECT_NEAR(std::sqrt(p.x * p.x + (p.y + 5.0f) * (p.y + 5.0f) + p.z * p.z), 70.0f, 0.05f);
            EXPECT_LE(s.frameCounter, 0);
            EXPECT_GE(s.frameCounter, -100);
            EXPECT_EQ(s.pointDone[2], 2);
        }
}

} // namespace
