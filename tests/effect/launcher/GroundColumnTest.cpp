#include "platform/text/CodePage.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using GroundColumnTest = RoutineTest;

std::vector<const CEffectPrim*> PrimsOf(const std::vector<CEffectPrim*>& all, int primId)
{
    std::vector<const CEffectPrim*> out;
    for (const CEffectPrim* prim : all)
        if (prim->primId == primId)
            out.push_back(prim);
    return out;
}

TEST_F(GroundColumnTest, MeteorsFallOnTheTargetEveryTwentyFiveFramesInTheLookOfTheirEffect)
{
    struct Case
    {
        int id;
        float size;
        uint8_t mode3;
        float scale;
    };
    // 804 has no look of its own: it takes that of 972.
    const Case cases[] = {{970, 0.0f, 20, 30.0f},
                          {971, 12.5f, 18, 12.5f},
                          {972, -3.0f, 17, 30.0f},
                          {973, 0.0f, 19, 30.0f},
                          {804, 0.0f, 17, 30.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Reset();
        rig.env.sounds.clear();
        CVelEffect* effect = Start(c.id, 100);
        effect->m_params[0] = c.size;
        effect->m_targetPos = Vec3f{10.0f, -2.0f, 20.0f};
        std::vector<int> frames;
        for (int frame = 0; frame < 90; ++frame)
        {
            const size_t before = PrimsOf(Prims(effect), 140).size();
            ASSERT_TRUE(Run(effect));
            if (PrimsOf(Prims(effect), 140).size() != before)
                frames.push_back(frame);
        }
        EXPECT_EQ(frames, (std::vector<int>{0, 25, 50, 75}));
        for (const CEffectPrim* meteor : PrimsOf(Prims(effect), 140))
        {
            const SPrimSegment& s = meteor->segments[0];
            EXPECT_EQ(s.pointDone[2], c.mode3);
            EXPECT_FLOAT_EQ(s.scale, c.scale);
            EXPECT_EQ(s.angle2, 120);
            EXPECT_EQ(s.alpha, 200);
            EXPECT_FLOAT_EQ(s.corners[0].y, -37.0f);
            EXPECT_FLOAT_EQ(s.corners[0].x, 10.0f);
            EXPECT_EQ(meteor->segments[1].state, 0);
            EXPECT_EQ(TextureName(meteor, 7), "effect\\tv-8.bmp");
        }
        std::vector<std::string> sounds;
        for (const auto& s : rig.env.sounds)
            sounds.push_back(s.name);
        EXPECT_EQ(sounds,
                  (std::vector<std::string>{"effect\\wizard_meteo.wav", "effect\\hunter_blastmine.wav",
                                            "effect\\wl_tetravortex.wav", "effect\\wl_tetravortex.wav",
                                            "effect\\wl_tetravortex.wav", "effect\\wl_tetravortex.wav"}));
    }
}

TEST_F(GroundColumnTest, SizesAndTurnsFromTheParametersFallBackOutsideTheirRanges)
{
    struct Case
    {
        int id;
        int primId;
        float size, turn;
        float scale;
        int16_t angleStep;
    };
    const Case cases[] = {
        {839, 148, 4.9f, 360.0f, 20.0f, 45},   {839, 148, 5.0f, -1.0f, 5.0f, 45},
        {839, 148, 30.0f, 359.9f, 30.0f, 359}, {838, 143, 0.0f, 90.5f, 20.0f, 90},
        {821, 142, 19.9f, 0.0f, 40.0f, 0},     {821, 142, 20.0f, -30.0f, 20.0f, -30},
        {821, 142, 50.0f, 360.0f, 50.0f, 0},   {821, 142, 50.0f, -400.0f, 50.0f, -400},
        {821, 142, 50.0f, -30.7f, 50.0f, -30},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.size << " " << c.turn);
        Reset();
        CVelEffect* effect = Start(c.id, 10);
        effect->m_params[0] = c.size;
        effect->m_params[1] = c.turn;
        ASSERT_TRUE(Run(effect));
        const std::vector<const CEffectPrim*> prims = PrimsOf(Prims(effect), c.primId);
        ASSERT_EQ(prims.size(), 1u);
        EXPECT_FLOAT_EQ(prims[0]->segments[0].scale, c.scale);
        EXPECT_EQ(prims[0]->segments[0].angleStep, c.angleStep);
    }
}

TEST_F(GroundColumnTest, TorchesStandAtTheirAnglesWithTheirPictureRuns)
{
    struct Case
    {
        int id;
        std::vector<int16_t> angles;
        int textures;
        std::string first, last;
    };
    const Case cases[] = {
        {827, {0}, 9, "effect\\dust01.bmp", "effect\\dust09.bmp"},
        {829, {0, 120, 240}, 13, "effect\\torch_red01.bmp", "effect\\torch_red13.bmp"},
        // Kind 2 takes its angle from the second parameter, here 0.
        {838, {0}, 51, "effect\\W_c_00.tga", "effect\\W_c_50.tga"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 10);
        ASSERT_TRUE(Run(effect, 2));
        const std::vector<const CEffectPrim*> torches = PrimsOf(Prims(effect), 143);
        ASSERT_EQ(torches.size(), c.angles.size());
        for (size_t i = 0; i < torches.size(); ++i)
        {
            EXPECT_EQ(torches[i]->segments[0].angleStep, c.angles[i]);
            ASSERT_EQ(static_cast<int>(torches[i]->textures.size()), c.textures);
            EXPECT_EQ(TextureName(torches[i], 0), c.first);
            EXPECT_EQ(TextureName(torches[i], c.textures - 1), c.last);
            EXPECT_EQ(torches[i]->segments[1].state, 0);
        }
    }
}

TEST_F(GroundColumnTest, WaterLoadsItsFourPictureRunsInOrder)
{
    CVelEffect* effect = Start(821, 10);
    ASSERT_TRUE(Run(effect));
    const std::vector<const CEffectPrim*> water = PrimsOf(Prims(effect), 142);
    ASSERT_EQ(water.size(), 1u);
    ASSERT_EQ(water[0]->textures.size(), 117u);
    EXPECT_EQ(TextureName(water[0], 29), "effect\\W_C_water_29.tga");
    EXPECT_EQ(TextureName(water[0], 30), "effect\\W_B_water_00.tga");
    EXPECT_EQ(TextureName(water[0], 60), "effect\\W_bubble01.tga");
    EXPECT_EQ(TextureName(water[0], 86), "effect\\W_bubble27.tga");
    EXPECT_EQ(TextureName(water[0], 116), "effect\\W_A_water_29.tga");
    EXPECT_EQ(water[0]->segments[0].alpha, 230);
}

TEST_F(GroundColumnTest, StandingPiecesTakeTheirShapeByKind)
{
    // The circles of 831 and the tree of 883.
    CVelEffect* circles = Start(831, 10);
    ASSERT_TRUE(Run(circles));
    const std::vector<const CEffectPrim*> rings = PrimsOf(Prims(circles), 161);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_FLOAT_EQ(rings[0]->height, 18.0f);
    EXPECT_FLOAT_EQ(rings[0]->segments[0].scale, 24.0f);
    EXPECT_EQ(rings[0]->segments[1].param, 180);
    EXPECT_EQ(rings[0]->segments[2].state, 0);
    Reset();
    CVelEffect* tree = Start(883, 10);
    ASSERT_TRUE(Run(tree));
    const std::vector<const CEffectPrim*> trees = PrimsOf(Prims(tree), 160);
    ASSERT_EQ(trees.size(), 1u);
    EXPECT_FLOAT_EQ(trees[0]->segments[0].scale, 36.0f);
    EXPECT_EQ(trees[0]->segments[0].pointDone[2], 19);
    EXPECT_EQ(trees[0]->segments[0].pointDone[4], 30);
    // The white glow of 796 drifts up slowly from the master.
    Reset();
    CVelEffect* whiteGlow = Start(796, 10);
    ASSERT_TRUE(Run(whiteGlow));
    const std::vector<const CEffectPrim*> whiteGlows = PrimsOf(Prims(whiteGlow), 136);
    ASSERT_EQ(whiteGlows.size(), 1u);
    const SPrimSegment& g = whiteGlows[0]->segments[0];
    EXPECT_EQ(g.pointDone[1], 1);
    EXPECT_EQ(g.pointDone[2], 1);
    EXPECT_EQ(g.angle2, 45);
    EXPECT_GE(g.profile[2], 0.1f - 1e-6f);
    EXPECT_LE(g.profile[2], 0.29f + 1e-6f);
    EXPECT_FLOAT_EQ(g.corners[0].x, whiteGlow->position.x);
    EXPECT_EQ(whiteGlows[0]->segments[1].state, 0);
    // The freezing sticks start 10 frames apart, each 10 lower.
    Reset();
    CVelEffect* sticks = Start(811, 10);
    ASSERT_TRUE(Run(sticks));
    const std::vector<const CEffectPrim*> column = PrimsOf(Prims(sticks), 141);
    ASSERT_EQ(column.size(), 1u);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(column[0]->segments[i].frameCounter, -10 * i);
        EXPECT_FLOAT_EQ(column[0]->segments[i].corners[2].y, -static_cast<float>(30 - 10 * i));
    }
    // 931 lights two at the target's height.
    Reset();
    CVelEffect* lights = Start(931, 10);
    lights->m_targetPos.y = -12.0f;
    ASSERT_TRUE(Run(lights));
    const std::vector<const CEffectPrim*> glows = PrimsOf(Prims(lights), 151);
    ASSERT_EQ(glows.size(), 2u);
    EXPECT_EQ(glows[0]->segments[0].pointDone[0], 2);
    EXPECT_EQ(glows[1]->segments[0].pointDone[0], 1);
    EXPECT_FLOAT_EQ(glows[1]->segments[0].profile[10], -12.0f);
}

} // namespace
