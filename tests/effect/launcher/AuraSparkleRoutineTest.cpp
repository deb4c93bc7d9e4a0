#include "platform/text/CodePage.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using AuraSparkleRoutineTest = RoutineTest;

// The frames (below `frames`) on which the effect launched something, and those on
// which it played a sound.
struct Schedule
{
    std::vector<int> launches;
    std::vector<int> sounds;
};

Schedule RunSchedule(LauncherTestRig& rig, CVelEffect* effect, int frames)
{
    Schedule schedule;
    for (int frame = 0; frame < frames; ++frame)
    {
        const size_t prims = effect->m_prims.size();
        const size_t sounds = rig.env.sounds.size();
        if (!effect->OnProcess())
            break;
        if (effect->m_prims.size() != prims)
            schedule.launches.push_back(frame);
        if (rig.env.sounds.size() != sounds)
            schedule.sounds.push_back(frame);
    }
    return schedule;
}

TEST_F(AuraSparkleRoutineTest, SparklesAndSoundsComeOnTheirFrames)
{
    struct Case
    {
        int id;
        bool minEffect;
        int frames;
        std::vector<int> launches;
        std::vector<int> sounds;
    };
    const std::vector<Case> cases = {
        {21, false, 21, {0, 5, 10, 15, 20}, {0}},
        {21, true, 31, {0, 15, 30}, {0}},
        {493, false, 42, {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39}, {0, 5, 11, 18, 26, 40}},
        {20, false, 11, {0, 5, 10}, {0}},
        {924, false, 19, {0, 9, 18}, {}},
        {7, false, 19, {0, 9, 18}, {0}},
        {7, true, 19, {0}, {0}},
        {14, false, 5, {0, 2, 4}, {0}},
        {9, false, 16, {0, 5, 10, 15}, {}},
        {9, true, 16, {0, 15}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " min " << c.minEffect);
        Reset();
        rig.env.minEffect = c.minEffect;
        rig.env.sounds.clear();
        const Schedule schedule = RunSchedule(rig, Start(c.id, 200), c.frames);
        EXPECT_EQ(schedule.launches, c.launches);
        EXPECT_EQ(schedule.sounds, c.sounds);
    }
}

TEST_F(AuraSparkleRoutineTest, PoisonPlaysItsSoundBeforeTheSparkleOnSharedFrames)
{
    Reset();
    CVelEffect* effect = Start(20, 50);
    ASSERT_TRUE(Run(effect));
    ASSERT_EQ(rig.env.sounds.size(), 2u);
    EXPECT_EQ(rig.env.sounds[0].name, "effect\\assasin_enchantpoison.wav");
    EXPECT_EQ(rig.env.sounds[1].name, "effect\\EF_PoisonAttack.wav");
    ASSERT_EQ(effect->m_prims.size(), 1u);
    const CEffectPrim* sparkle = effect->m_prims.front();
    EXPECT_EQ(sparkle->primId, 5);
    EXPECT_EQ(sparkle->duration, 40);
    EXPECT_EQ(sparkle->fadeOutFrame, 32);
    EXPECT_FLOAT_EQ(sparkle->spinSpeed, 3.0f);
    EXPECT_FLOAT_EQ(sparkle->alpha, 0.0f);
    EXPECT_FLOAT_EQ(sparkle->scaleSpeed, sparkle->scale / 40.0f * -0.5f);
    EXPECT_GE(sparkle->height, 0.4f);
    EXPECT_LT(sparkle->height, 0.9f);
    // Drifting down: the rotation's forward axis points along +y.
    EXPECT_NEAR(std::fabs(sparkle->transform.TransformPoint(Vec3f{0.0f, 0.0f, 1.0f}).y), 1.0f, 1e-4f);
}

TEST_F(AuraSparkleRoutineTest, SparklesOfTheSecondPoisonAreSmallerAndOneIdDrawsThemAdditively)
{
    struct Case
    {
        int id;
        int32_t renderFlags; // -1: left at the default
    };
    for (const Case& c : {Case{772, 0x201}, Case{924, -1}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 50);
        ASSERT_TRUE(Run(effect));
        ASSERT_EQ(effect->m_prims.size(), 1u);
        const CEffectPrim* p = effect->m_prims.front();
        if (c.renderFlags >= 0)
            EXPECT_EQ(p->renderFlags, c.renderFlags);
        else
            EXPECT_NE(p->renderFlags, 0x201);
        EXPECT_GE(p->height, 40.0f / 170.0f - 1e-6f);
        EXPECT_LT(p->height, 90.0f / 170.0f);
    }
}

TEST_F(AuraSparkleRoutineTest, SecondImpactBandIsShorterTurnedFurtherAndFainter)
{
    Reset();
    rig.master->angle = 30.0f; // a = 150
    CVelEffect* effect = Start(73, 50);
    ASSERT_TRUE(Run(effect));
    std::vector<CEffectPrim*> prims = Prims(effect);
    ASSERT_EQ(prims.size(), 2u);
    EXPECT_EQ(prims[0]->primId, 13);
    EXPECT_EQ(prims[1]->primId, 12);
    EXPECT_EQ(prims[1]->switchFrame, 20);
    EXPECT_FLOAT_EQ(prims[1]->switchScale, 0.08f);
    EXPECT_FLOAT_EQ(prims[1]->radiusAccel, -0.7f / 30.0f);
    ASSERT_TRUE(Run(effect, 5));
    prims = Prims(effect);
    ASSERT_EQ(prims.size(), 3u);
    const CEffectPrim* second = prims[2];
    EXPECT_EQ(second->duration, 15);
    EXPECT_FLOAT_EQ(second->angle, 250.0f);
    EXPECT_FLOAT_EQ(second->alpha, 205.0f);
    EXPECT_EQ(second->fadeOutFrame, 8);
}

TEST_F(AuraSparkleRoutineTest, BlessingSpritesFadeInLaterFramesAndRisingSparklesComeEveryFourth)
{
    Reset();
    CVelEffect* effect = Start(42, 60);
    std::vector<float> spriteAlphas;
    int risers = 0;
    for (int frame = 0; frame < 13; ++frame)
    {
        const size_t before = effect->m_prims.size();
        ASSERT_TRUE(Run(effect));
        std::vector<CEffectPrim*> prims = Prims(effect);
        for (size_t i = before; i < prims.size(); ++i)
        {
            if (prims[i]->primId != 5)
                continue;
            if (prims[i]->duration == 80)
            {
                ++risers;
                EXPECT_EQ(prims[i]->flags & 0x80u, 0x80u);
                EXPECT_FLOAT_EQ(prims[i]->height, 0.5f);
            }
            else
                spriteAlphas.push_back(prims[i]->alpha);
        }
    }
    EXPECT_EQ(spriteAlphas, (std::vector<float>{200.0f, 182.0f, 164.0f, 146.0f}));
    EXPECT_EQ(risers, 4); // frames 0, 4, 8, 12
}

TEST_F(AuraSparkleRoutineTest, MagnumBreakEndsFromFrameThreeHundred)
{
    Reset();
    CVelEffect* effect = Start(170, 1000);
    const Schedule schedule = RunSchedule(rig, effect, 300);
    EXPECT_EQ(schedule.launches, (std::vector<int>{7, 20}));
    EXPECT_EQ(schedule.sounds, (std::vector<int>{7, 20}));
    EXPECT_EQ(effect->m_frame, 300);
    EXPECT_FALSE(effect->OnProcess());
}

TEST_F(AuraSparkleRoutineTest, BandsOfTheHealsAndTheStackedRingsTakeTheirSizes)
{
    Reset();
    CVelEffect* heal = Start(14, 20);
    ASSERT_TRUE(Run(heal));
    EXPECT_EQ(heal->m_duration, 100);
    std::vector<CEffectPrim*> prims = Prims(heal);
    ASSERT_EQ(prims.size(), 4u);
    const float radii[] = {2.5f, 3.5f, 4.5f};
    const float heights[] = {15.0f, 25.0f, 35.0f};
    const float maxima[] = {16.0f, 32.0f, 64.0f};
    for (int i = 0; i < 3; ++i)
    {
        const CEffectPrim* band = prims[static_cast<size_t>(i)];
        EXPECT_FLOAT_EQ(band->extentX, radii[i]);
        EXPECT_FLOAT_EQ(band->extentY, radii[i]);
        EXPECT_FLOAT_EQ(band->size, heights[i]);
        EXPECT_FLOAT_EQ(band->maxAlpha, maxima[i]);
        EXPECT_EQ(band->blue, 232);
    }
    EXPECT_EQ(prims[3]->primId, 7);

    struct Case
    {
        int id;
        const char* texture;
    };
    for (const Case& c : {Case{138, "effect\\magic_red.tga"}, Case{718, "effect\\ring_white.tga"}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        CVelEffect* effect = Start(c.id, 50);
        ASSERT_TRUE(Run(effect));
        prims = Prims(effect);
        ASSERT_GE(prims.size(), 3u);
        const float expected[] = {27.5f, 15.5f, 7.5f};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_FLOAT_EQ(prims[static_cast<size_t>(i)]->size, expected[i]);
            EXPECT_EQ(TextureName(prims[static_cast<size_t>(i)]), platform::AcpLiteral(c.texture));
        }
    }
}

} // namespace
