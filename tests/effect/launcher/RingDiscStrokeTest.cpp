#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using RingDiscStrokeTest = RoutineTest;

TEST_F(RingDiscStrokeTest, TheMagicCircleBuildsOverThreeFramesAndFollowsTheMasterOnlyOnTheSecond)
{
    struct Case
    {
        int id;
        std::string ringTexture;
        float height;
        int32_t secondDelay, thirdDelay;
    };
    for (const Case& c : {Case{317, "effect\\ring_blue.tga", 4.0f, -10, -20}, Case{341, "effect\\ring_red.tga", 10.0f, -20, -40}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 100);
        effect->position = Vec3f{};
        rig.master->position = Vec3f{40.0f, 0.0f, 70.0f};
        ASSERT_TRUE(Run(effect));
        EXPECT_FLOAT_EQ(effect->position.x, 0.0f);
        ASSERT_TRUE(Run(effect));
        EXPECT_FLOAT_EQ(effect->position.x, 40.0f);
        rig.master->position = Vec3f{90.0f, 0.0f, 70.0f};
        ASSERT_TRUE(Run(effect, 5));
        EXPECT_FLOAT_EQ(effect->position.x, 40.0f);
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), 3u);
        EXPECT_EQ(prims[0]->primId, 60);
        EXPECT_EQ(prims[1]->primId, 63);
        EXPECT_EQ(prims[2]->primId, 62);
        for (const CEffectPrim* prim : prims)
            EXPECT_FLOAT_EQ(prim->height, c.height);
        EXPECT_EQ(TextureName(prims[1]), c.ringTexture);
        const CEffectPrim& rising = *prims[1];
        EXPECT_EQ(rising.segments[0].frameCounter, 0);
        EXPECT_EQ(rising.segments[1].frameCounter, c.secondDelay);
        EXPECT_EQ(rising.segments[2].frameCounter, c.thirdDelay);
        EXPECT_EQ(rising.segments[2].angle, 3111);
        EXPECT_FLOAT_EQ(rising.segments[1].distance, 6.001f);
        EXPECT_EQ(rising.segments[3].state, 0);
        const CEffectPrim& circle = *prims[0];
        EXPECT_FLOAT_EQ(circle.segments[1].scale, 3.0f);
        EXPECT_EQ(circle.segments[2].angle, 1400);
        EXPECT_EQ(circle.segments[0].pointDone[20], 1);
        const CEffectPrim& clouds = *prims[2];
        EXPECT_FLOAT_EQ(clouds.segments[3].distance, 7.5f);
        EXPECT_EQ(clouds.segments[3].angleStep, 270);
        EXPECT_FLOAT_EQ(clouds.segments[3].profile[20], 1.5f);
    }
}

TEST_F(RingDiscStrokeTest, PortalRingsRepeatTheirSoundOrTheirRingsOnTheirCadence)
{
    CVelEffect* portal = Start(316, 100);
    ASSERT_TRUE(Run(portal, 30));
    EXPECT_EQ(Prims(portal).size(), 1u);
    int sounds = 0;
    for (const auto& s : rig.env.sounds)
        sounds += s.name == "effect\\EF_ReadyPortal.wav";
    EXPECT_EQ(sounds, 3); // frames 0, 14, 28
    Reset();
    CVelEffect* walls = Start(754, 250);
    std::vector<int> launched;
    for (int f = 0; f < 240; ++f)
    {
        const size_t before = Prims(walls).size();
        ASSERT_TRUE(Run(walls)) << "frame " << f;
        for (size_t i = before; i < Prims(walls).size(); ++i)
            if (Prims(walls)[i]->primId == 63)
                launched.push_back(f);
    }
    EXPECT_EQ(launched, (std::vector<int>{0, 100, 200}));
}

TEST_F(RingDiscStrokeTest, BubblesRaiseTheDurationAndBoundRingsShrinkAboveTheGround)
{
    CVelEffect* bubbles = Start(880, 20);
    ASSERT_TRUE(Run(bubbles));
    EXPECT_EQ(bubbles->m_duration, 100);
    ASSERT_EQ(Prims(bubbles).size(), 2u);
    EXPECT_EQ(Prims(bubbles)[0]->duration, 100);
    EXPECT_EQ(Prims(bubbles)[0]->textureCount, 27);
    EXPECT_EQ(TextureName(Prims(bubbles)[0], 26), "effect\\W_bubble27.tga");
    EXPECT_EQ(Prims(bubbles)[1]->segments[3].alpha, 25);
    EXPECT_EQ(Prims(bubbles)[0]->segments[0].alpha, 180);
    for (float sourceY : {0.0f, -3.0f, 5.0f})
    {
        Reset();
        CVelEffect* effect = Start(552, 50);
        effect->m_targetPos2 = Vec3f{1.0f, sourceY, 2.0f};
        ASSERT_TRUE(Run(effect));
        ASSERT_EQ(Prims(effect).size(), 1u);
        EXPECT_FLOAT_EQ(Prims(effect)[0]->segments[2].scale, sourceY == 0.0f ? 3.8f : 2.8f);
        EXPECT_FLOAT_EQ(Prims(effect)[0]->relPos.y, sourceY);
    }
}

TEST_F(RingDiscStrokeTest, GustsLeaveOnFiveFramesEachShiftedAside)
{
    rig.master->position = Vec3f{40.0f, -20.0f, 70.0f};
    CVelEffect* effect = Start(624, 100);
    ASSERT_TRUE(Run(effect, 10));
    const std::vector<CEffectPrim*> prims = Prims(effect);
    ASSERT_EQ(prims.size(), 5u);
    const float shifts[5][2] = {{0, 0}, {5, 0}, {-5, 0}, {0, 5}, {0, -5}};
    for (size_t p = 0; p < prims.size(); ++p)
    {
        EXPECT_EQ(prims[p]->primId, 126);
        for (int i = 0; i < 4; ++i)
        {
            const SPrimSegment& s = prims[p]->segments[i];
            EXPECT_FLOAT_EQ(s.corners[0].x, 40.0f + shifts[p][0]);
            EXPECT_FLOAT_EQ(s.corners[0].z, 70.0f + shifts[p][1]);
            EXPECT_GE(s.corners[0].y, -30.0f);
            EXPECT_LE(s.corners[0].y, -26.0f);
            EXPECT_EQ(s.frameCounter, i - 3);
            EXPECT_EQ(s.pointDone[3], 1);
        }
    }
}

TEST_F(RingDiscStrokeTest, LevelsWindsSlashesAndColumns)
{
    // One gust per level, their kinds alternating; none at level 0.
    for (int level : {0, 1, 4})
    {
        SCOPED_TRACE(level);
        Reset();
        CVelEffect* effect = Start(621, 10);
        effect->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, level, 0, 0);
        ASSERT_TRUE(Run(effect));
        std::vector<int> kinds;
        for (const CEffectPrim* prim : Prims(effect))
            if (prim->primId == 125)
                kinds.push_back(prim->segments[0].pointDone[2]);
        std::vector<int> expected;
        for (int i = 0; i < level; ++i)
            expected.push_back(i % 2);
        EXPECT_EQ(kinds, expected);
    }
    // Eight slashes a 45th of a turn apart, each sharing its delay's random part.
    Reset();
    CVelEffect* slashes = Start(409, 100);
    ASSERT_TRUE(Run(slashes));
    std::vector<int> angles;
    for (const CEffectPrim* prim : Prims(slashes))
    {
        if (prim->primId != 92)
            continue;
        angles.push_back(prim->segments[0].angleStep);
        const int shared = -28 - prim->segments[0].frameCounter;
        EXPECT_GE(shared, 0);
        EXPECT_LT(shared, 6);
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(prim->segments[i].frameCounter, prim->segments[0].frameCounter + i);
    }
    EXPECT_EQ(angles, (std::vector<int>{0, 45, 90, 135, 180, 225, 270, 315}));
    // The narrow storm column has no scale.
    Reset();
    CVelEffect* narrow = Start(796, 100);
    ASSERT_TRUE(Run(narrow));
    ASSERT_FALSE(Prims(narrow).empty());
    const CEffectPrim* column = Prims(narrow)[0];
    ASSERT_EQ(column->primId, 103);
    EXPECT_FLOAT_EQ(column->segments[0].distance, 14.0f);
    EXPECT_FLOAT_EQ(column->segments[0].scale, 0.0f);
    EXPECT_EQ(column->segments[0].pointDone[0], 14);
    EXPECT_EQ(column->segments[1].state, 0);
    // The waterfall's style byte is the whole part of the first parameter.
    Reset();
    CVelEffect* fall = Start(349, 100);
    fall->m_params[0] = 2.7f;
    ASSERT_TRUE(Run(fall));
    for (const CEffectPrim* prim : Prims(fall))
        if (prim->primId == 79)
        {
            EXPECT_EQ(prim->segments[0].pointDone[2], 2);
            EXPECT_FLOAT_EQ(prim->segments[3].distance, 41.0f);
            EXPECT_FLOAT_EQ(prim->segments[1].profile[19], 760.0f);
            EXPECT_EQ(TextureName(prim, 2), "effect\\waterfall13.tga");
        }
}

} // namespace
