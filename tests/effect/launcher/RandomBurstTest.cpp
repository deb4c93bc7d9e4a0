#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace
{

using RandomBurstTest = RoutineTest;

// The primitives an effect launched on each frame: frame -> the ids in launch order.
std::map<int, std::vector<int>> LaunchesByFrame(CVelEffect* effect, int frames)
{
    std::map<int, std::vector<int>> launches;
    std::set<const CEffectPrim*> seen;
    for (int f = 0; f < frames; ++f)
    {
        const int frame = effect->m_frame;
        if (!effect->OnProcess())
            break;
        for (const CEffectPrim* prim : effect->m_prims)
            if (seen.insert(prim).second)
                launches[frame].push_back(prim->primId);
    }
    return launches;
}

TEST_F(RandomBurstTest, EachBurstLaunchesOnItsFramesWithItsPrimitivesAndCounts)
{
    struct Case
    {
        int id;
        std::vector<int> frames;                // the frames that launch
        std::map<int, int> perFrame;            // primitive id -> how many on each such frame
    };
    std::vector<int> early, late;
    for (int f = 0; f <= 80; f += 4)
    {
        early.push_back(f);
        late.push_back(f + 40);
    }
    const Case cases[] = {
        {543, early, {{59, 1}}},
        {546, late, {{59, 1}}},
        {572, early, {{59, 1}}},
        {310, {0}, {{59, 20}}},
        {518, {30}, {{115, 4}}},
        {411, {35}, {{96, 30}, {94, 16}}},
        {1150, {0}, {{96, 30}, {94, 16}}},
        {462, {0}, {{96, 30}}},
        {506, {0}, {{111, 1}}},
        {573, {0}, {{123, 80}}},
        {574, {0}, {{123, 80}}},
        {575, {0}, {{123, 80}}},
        // The waterfall sheet of the same effects comes with the lights.
        {349, {0}, {{80, 40}, {79, 1}}},
        {351, {0}, {{80, 20}, {79, 1}}},
        {713, {0}, {{130, 1}}},
    };
    rig.env.hasPlayer = true;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Reset();
        const std::map<int, std::vector<int>> launches = LaunchesByFrame(Start(c.id, 200), 200);
        std::vector<int> frames;
        for (const auto& [frame, ids] : launches)
        {
            frames.push_back(frame);
            std::map<int, int> counts;
            for (int id : ids)
                ++counts[id];
            EXPECT_EQ(counts, c.perFrame) << "frame " << frame;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(RandomBurstTest, SparklesRiseAroundTheLauncherInTheirKindsStyle)
{
    for (const auto& [id, style] : std::vector<std::pair<int, int>>{{546, 1}, {572, 13}})
    {
        SCOPED_TRACE(id);
        Reset();
        rig.master->position = Vec3f{40.0f, -10.0f, 70.0f};
        CVelEffect* effect = Start(id, 200);
        ASSERT_TRUE(Run(effect, 121));
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_FALSE(prims.empty());
        for (const CEffectPrim* prim : prims)
        {
            EXPECT_EQ(prim->duration, 200);
            EXPECT_EQ(TextureName(prim, 0), "effect\\pok1.tga");
            EXPECT_EQ(TextureName(prim, 1), "effect\\pok3.tga");
            EXPECT_FLOAT_EQ(prim->position.x, 40.0f);
            for (const SPrimSegment& s : prim->segments)
            {
                EXPECT_EQ(s.state, 1);
                EXPECT_GE(s.scale, 2.0f);
                EXPECT_LE(s.scale, 2.9f + 1e-5f);
                EXPECT_LE(std::fabs(s.corners[0].x - 40.0f), 5.0f);
                EXPECT_LE(std::fabs(s.corners[0].z - 70.0f), 5.0f);
                EXPECT_FLOAT_EQ(s.corners[0].y, -16.0f);
                EXPECT_GE(s.profile[2], 0.1f);
                EXPECT_LE(s.profile[2], 0.29f + 1e-5f);
                EXPECT_EQ(s.pointDone[1], 1);
                EXPECT_EQ(s.pointDone[2], style);
            }
        }
    }
}

TEST_F(RandomBurstTest, PlayerBurstsFollowThePlayerAndIconsLieNearTheGround)
{
    rig.env.hasPlayer = true;
    rig.env.playerPosition = Vec3f{100.0f, -20.0f, 300.0f};
    rig.env.groundHeight = -4.0f;
    CVelEffect* icons = Start(575, 100);
    ASSERT_TRUE(Run(icons));
    EXPECT_FLOAT_EQ(icons->position.x, 100.0f);
    std::set<std::string> names;
    for (const CEffectPrim* prim : Prims(icons))
    {
        names.insert(TextureName(prim));
        for (const SPrimSegment& s : prim->segments)
        {
            EXPECT_LE(std::fabs(s.corners[0].x - 100.0f), 80.0f);
            EXPECT_LE(std::fabs(s.corners[0].z - 300.0f), 80.0f);
            // 5 to 70 above the ground (y grows downward).
            EXPECT_LE(s.corners[0].y, -9.0f);
            EXPECT_GE(s.corners[0].y, -74.0f);
            EXPECT_EQ(s.angleStep, 50);
        }
    }
    // The third kind picks one of three potions for each icon.
    EXPECT_EQ(names.size(), 3u);
    rig.env.playerPosition = Vec3f{130.0f, -20.0f, 300.0f};
    ASSERT_TRUE(Run(icons));
    EXPECT_FLOAT_EQ(icons->position.x, 130.0f);
}

TEST_F(RandomBurstTest, ThunderBallsGatherAtTheTargetAndTheMasterIsNotFollowed)
{
    CVelEffect* effect = Start(556, 100);
    effect->SetTargetPos(Vec3f{500.0f, -30.0f, 600.0f});
    const Vec3f before = effect->position;
    rig.master->position = Vec3f{0.0f, 0.0f, 0.0f};
    ASSERT_TRUE(Run(effect));
    EXPECT_FLOAT_EQ(effect->position.x, before.x);
    const std::vector<CEffectPrim*> prims = Prims(effect);
    ASSERT_EQ(prims.size(), 1u);
    EXPECT_EQ(TextureName(prims[0], 0), "effect\\thunder_ball_0002.bmp");
    for (const SPrimSegment& s : prims[0]->segments)
    {
        EXPECT_LE(std::fabs(s.corners[0].x - 500.0f), 4.0f);
        EXPECT_FLOAT_EQ(s.corners[0].y, -36.0f);
        EXPECT_LE(std::fabs(s.corners[0].z - 600.0f), 4.0f);
    }
}

TEST_F(RandomBurstTest, BurstAnglesStayOnTheCircleForAnyBase)
{
    // A negative base angle goes the other way round but stays a whole turn.
    for (int16_t base : {int16_t{-90}, int16_t{0}, int16_t{300}, int16_t{-400}})
    {
        SCOPED_TRACE(base);
        Reset();
        CVelEffect* effect = Start(1150, 100);
        effect->ProcessEffect411("effect\\peong1.tga", base, 1);
        ASSERT_NE(effect->m_curPrim, nullptr);
        for (const SPrimSegment& s : effect->m_curPrim->segments)
        {
            EXPECT_GE(s.param, 0);
            EXPECT_LT(s.param, 360);
            EXPECT_NEAR(std::hypot(s.corners[2].x, s.corners[2].z), 4.0f, 1e-3f);
            EXPECT_LE(s.frameCounter, 0);
            EXPECT_GE(s.frameCounter, -10);
        }
    }
}

TEST_F(RandomBurstTest, ColumnsRestartOnTheRestartFrameAndLastThen)
{
    CVelEffect* effect = Start(714, 100);
    ASSERT_TRUE(Run(effect));
    ASSERT_EQ(Prims(effect).size(), 1u);
    // The single column: one segment, its first corner on the launcher.
    const CEffectPrim* single = Prims(effect)[0];
    EXPECT_EQ(single->segments[0].state, 1);
    EXPECT_EQ(single->segments[1].state, 0);
    EXPECT_FLOAT_EQ(single->segments[0].corners[2].x, 0.0f);
    EXPECT_EQ(single->segments[0].pointDone[5], 8);
    ASSERT_TRUE(Run(effect, 5));
    EXPECT_EQ(Prims(effect).size(), 1u);
    effect->m_frame = CVelEffect::kRestartFrame;
    ASSERT_TRUE(Run(effect));
    EXPECT_EQ(Prims(effect).size(), 2u);
    EXPECT_EQ(effect->m_duration, CVelEffect::kRestartDuration);
    EXPECT_EQ(effect->m_frame, 1);
    ASSERT_TRUE(Run(effect, 200));
}

TEST_F(RandomBurstTest, LightsLieFlatAndSwapTheirSidesWhenAsked)
{
    // 350 swaps x and z: its spread lies along z; 351 is narrow.
    struct Case
    {
        int id;
        float maxX, maxZ;
    };
    for (const Case& c : {Case{349, 22.0f, 5.0f}, Case{350, 5.0f, 22.0f}, Case{351, 11.0f, 5.0f}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        float maxX = 0.0f, maxZ = 0.0f;
        for (const CEffectPrim* prim : Prims(effect))
        {
            if (prim->primId != 80)
                continue;
            EXPECT_FLOAT_EQ(prim->height, 4.0f);
            for (const SPrimSegment& s : prim->segments)
                for (const Vec3f& corner : s.corners)
                {
                    maxX = std::max(maxX, std::fabs(corner.x));
                    maxZ = std::max(maxZ, std::fabs(corner.z));
                    EXPECT_GE(corner.y, 0.0f);
                    EXPECT_LT(corner.y, 30.0f);
                }
        }
        EXPECT_LE(maxX, c.maxX);
        EXPECT_LE(maxZ, c.maxZ);
        EXPECT_GT(std::max(maxX, maxZ), 4.0f);
    }
}

} // namespace
