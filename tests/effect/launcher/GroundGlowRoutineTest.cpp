#include "platform/text/CodePage.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace
{

using GroundGlowRoutineTest = RoutineTest;

TEST_F(GroundGlowRoutineTest, StormSpikesComeInPairsOnFourFramesAndNotWhenSimplified)
{
    struct Case
    {
        bool minEffect;
        std::map<int, int> lifeByFrame; // launch frame -> the life of its spikes
    };
    for (const Case& c : {Case{false, {{58, 157}, {87, 128}, {116, 99}, {145, 70}}}, Case{true, {}}})
    {
        SCOPED_TRACE(c.minEffect);
        Reset();
        rig.env.minEffect = c.minEffect;
        rig.env.sounds.clear();
        // The storm ends with its animation: one that lasts 200 frames.
        fixtures::StrFile clip;
        clip.layers = {StrLayerOf({StrKeyAt(0), StrKeyAt(199)})};
        rig.AddClip("StormGust.str", clip);
        CVelEffect* effect = Start(89, 400);
        std::map<int, int> seen;
        int spikes = 0;
        for (int frame = 0; frame < 160; ++frame)
        {
            const size_t before = effect->m_prims.size();
            effect->OnProcess();
            const std::vector<CEffectPrim*> prims = Prims(effect);
            for (size_t i = before; i < prims.size(); ++i)
            {
                ++spikes;
                seen[frame] = prims[i]->duration;
                EXPECT_EQ(prims[i]->primId, 9);
                EXPECT_EQ(prims[i]->flags & 0x1u, 0x1u);
                EXPECT_FLOAT_EQ(prims[i]->relPos.y, 20.0f);
                EXPECT_FLOAT_EQ(prims[i]->tilt, 100.0f);
                EXPECT_EQ(prims[i]->stopFrame, 3);
                EXPECT_EQ(prims[i]->fadeOutFrame, prims[i]->duration - 10);
                EXPECT_EQ(prims[i]->auxTransform.TransformPoint(Vec3f{0, 0, 1}).z,
                          prims[i]->transform.TransformPoint(Vec3f{0, 0, 1}).z);
            }
        }
        EXPECT_EQ(seen, c.lifeByFrame);
        EXPECT_EQ(spikes, static_cast<int>(c.lifeByFrame.size()) * 2);
        ASSERT_FALSE(rig.env.sounds.empty());
        EXPECT_EQ(rig.env.sounds[0].name, "effect\\wizard_stormgust.wav");
    }
}

TEST_F(GroundGlowRoutineTest, IceWallStandsInALineAcrossItsSpotForNineThousandFrames)
{
    Reset();
    CVelEffect* effect = Start(74, 50);
    ASSERT_TRUE(Run(effect));
    EXPECT_EQ(effect->m_duration, 9999);
    const std::vector<CEffectPrim*> prims = Prims(effect);
    ASSERT_EQ(prims.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        const CEffectPrim* p = prims[i];
        EXPECT_FLOAT_EQ(p->relPos.x, 0.0f);
        EXPECT_FLOAT_EQ(p->relPos.y, 30.0f);
        EXPECT_LE(std::abs(p->relPos.z), 2.0f);
        EXPECT_FLOAT_EQ(p->height, 2.5f);
        EXPECT_FLOAT_EQ(p->scaleSpeed, -0.15f);
        EXPECT_EQ(p->duration, 9999);
        EXPECT_GE(p->tilt, 87.0f);
        EXPECT_LE(p->tilt, 92.0f);
    }
    EXPECT_FLOAT_EQ(prims[1]->relPos.z, 0.0f);
}

TEST_F(GroundGlowRoutineTest, PondLaunchesWaterRimsAndRipplesOnItsSchedule)
{
    Reset();
    CVelEffect* effect = Start(48, 100);
    std::vector<std::vector<int>> kindsByFrame;
    for (int frame = 0; frame < 21; ++frame)
    {
        const size_t before = effect->m_prims.size();
        ASSERT_TRUE(Run(effect));
        std::vector<int> kinds;
        const std::vector<CEffectPrim*> prims = Prims(effect);
        for (size_t i = before; i < prims.size(); ++i)
            kinds.push_back(prims[i]->primId == 12 ? 12 : (prims[i]->duration == 130 ? 1 : 2));
        kindsByFrame.push_back(kinds);
    }
    // 1: a water panel, 2: a rim panel, 12: a ripple.
    const std::vector<int> first = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 12};
    EXPECT_EQ(kindsByFrame[0], first);
    EXPECT_EQ(kindsByFrame[10], (std::vector<int>(8, 2)));
    std::vector<int> twenty(8, 2);
    twenty.push_back(12);
    EXPECT_EQ(kindsByFrame[20], twenty);
    EXPECT_TRUE(kindsByFrame[5].empty());
    // The water stands on a circle of 12.2, the rim on one of 13.8.
    const std::vector<CEffectPrim*> prims = Prims(effect);
    EXPECT_NEAR(std::hypot(prims[0]->relPos.x, prims[0]->relPos.z), 12.2f, 1e-3f);
    EXPECT_FLOAT_EQ(prims[0]->relPos.y, -2.0f);
    EXPECT_EQ(prims[0]->flags, 0x2u);
    EXPECT_NEAR(std::hypot(prims[8]->relPos.x, prims[8]->relPos.z), 13.8f, 1e-3f);
    EXPECT_FLOAT_EQ(prims[16]->radiusAccel, -0.01f);
}

TEST_F(GroundGlowRoutineTest, MarksLieAboveTheGroundUnderTheMasterAndColourByLevel)
{
    struct Case
    {
        int id;
        int level;
        int red, green, blue;
    };
    const std::vector<Case> cases = {
        {159, 0, 250, 250, 250}, {159, 4, 250, 150, 150}, {159, 10, 250, 0, 0},
        {159, 11, 0, 250, 0},    {160, 0, 50, 50, 253},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.id << " level " << c.level);
        Reset();
        // A slope: the ground's height follows x; the master floats above it.
        rig.env.heightAt = [](float x, float) { return x * 0.5f; };
        rig.master->position = Vec3f{40.0f, -30.0f, 70.0f};
        CVelEffect* effect = Start(c.id, 20000);
        effect->HandleMsg(nullptr, CVelEffect::MSG_LEVEL, c.level, 0, 0);
        ASSERT_TRUE(Run(effect));
        ASSERT_EQ(effect->m_prims.size(), 1u);
        const CEffectPrim* mark = effect->m_prims.front();
        EXPECT_EQ(mark->red, c.red);
        EXPECT_EQ(mark->green, c.green);
        EXPECT_EQ(mark->blue, c.blue);
        EXPECT_FLOAT_EQ(mark->spin, 90.0f);
        EXPECT_EQ(mark->duration, 9999);
        EXPECT_FLOAT_EQ(effect->position.y, 18.0f);
        rig.master->position = Vec3f{60.0f, -30.0f, 70.0f};
        ASSERT_TRUE(Run(effect));
        EXPECT_FLOAT_EQ(effect->position.y, 28.0f);
        // The frame count wraps at 9998: a new mark comes and the effect lives on.
        effect->m_frame = 9998;
        ASSERT_TRUE(Run(effect));
        EXPECT_EQ(effect->m_prims.size(), 2u);
        EXPECT_EQ(effect->m_frame, 1);
    }
}

TEST_F(GroundGlowRoutineTest, ReticlesShrinkToTenByFrameTwentyAndKeepIt)
{
    Reset();
    CVelEffect* effect = Start(60, 200);
    ASSERT_TRUE(Run(effect));
    const std::vector<CEffectPrim*> prims = Prims(effect);
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_FLOAT_EQ(prims[0]->angle, 0.0f);
    EXPECT_FLOAT_EQ(prims[1]->angle, 45.0f);
    for (const CEffectPrim* p : prims)
    {
        EXPECT_EQ(p->flags & 0x800u, 0x800u);
        EXPECT_EQ(p->cycleLimit, 20);
        EXPECT_EQ(p->greenSpeed, -15);
        EXPECT_EQ(p->blueSpeed, -15);
        EXPECT_EQ(p->switchFrame, 20);
        // 30 less one a frame for 20 frames.
        EXPECT_FLOAT_EQ(p->width + 20.0f * p->widthSpeed, 10.0f);
        EXPECT_FLOAT_EQ(p->switchWidthSpeed, 0.0f);
    }
}

TEST_F(GroundGlowRoutineTest, FourGlowsStandAroundTheMaster)
{
    Reset();
    CVelEffect* effect = Start(1051, 999);
    ASSERT_TRUE(Run(effect));
    const std::vector<CEffectPrim*> prims = Prims(effect);
    ASSERT_EQ(prims.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        const CEffectPrim* glow = prims[i];
        EXPECT_EQ(glow->primId, 171);
        EXPECT_EQ(glow->renderFlags, 5);
        EXPECT_EQ(glow->duration, 999);
        EXPECT_EQ(glow->segments[0].state, 1);
        EXPECT_FLOAT_EQ(glow->segments[0].profile[6], 90.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(glow->segments[0].profile[7], -8.0f);
        EXPECT_FLOAT_EQ(glow->segments[0].scale, 8.0f);
        EXPECT_EQ(TextureName(glow), platform::AcpLiteral("effect\\lg_kings_grace.tga"));
    }
    ASSERT_TRUE(Run(effect, 5));
    EXPECT_EQ(effect->m_prims.size(), 4u);
}

} // namespace
