#include "platform/text/CodePage.h"
#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using HitBurstRoutineTest = RoutineTest;

std::vector<int> Kinds(const std::vector<CEffectPrim*>& prims)
{
    std::vector<int> kinds;
    for (const CEffectPrim* prim : prims)
        kinds.push_back(prim->primId);
    return kinds;
}

std::vector<int> Repeat(std::vector<int> head, int kind, int count, std::vector<int> tail = {})
{
    head.insert(head.end(), static_cast<size_t>(count), kind);
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(HitBurstRoutineTest, FirstFrameLaunchesTheRecipesPrimitivesAndSound)
{
    struct Case
    {
        int id;
        bool minEffect;
        std::vector<int> kinds;
        const char* sound; // null: none
    };
    const std::vector<Case> cases = {
        {0, false, {13, 5, 5, 6, 6}, nullptr},
        {0, true, {13, 6, 6}, nullptr},
        {1, false, Repeat({}, 0, 8), "effect\\EF_hit2.wav"},
        {2, false, Repeat({13, 13}, 5, 8), "effect\\EF_hit3.wav"},
        {3, false, Repeat({13}, 5, 5), "effect\\EF_hit4.wav"},
        {4, false, {0, 0}, "effect\\EF_hit5.wav"},
        {5, false, {0, 0}, "effect\\EF_hit6.wav"},
        {51, false, Repeat({}, 2, 9, {0}), nullptr},
        {16, false, Repeat({4}, 3, 20), "effect\\EF_Bash.wav"},
        {16, true, {}, nullptr},
        {99, false, Repeat({15}, 3, 20), "effect\\hunter_flasher.wav"},
        {98, false, Repeat({}, 3, 20, {7, 7, 7, 7}), "effect\\black_adrenalinerush_a.wav"},
        {11, false, {0, 0}, "effect\\EF_Endure.wav"},
        {38, false, {0, 16}, "effect\\EF_DecAgility.wav"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " min " << c.minEffect);
        Reset();
        rig.env.minEffect = c.minEffect;
        rig.env.sounds.clear();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        EXPECT_EQ(Kinds(Prims(effect)), c.kinds);
        if (c.sound)
        {
            ASSERT_EQ(rig.env.sounds.size(), 1u);
            EXPECT_EQ(rig.env.sounds[0].name, c.sound);
        }
        else
            EXPECT_TRUE(rig.env.sounds.empty());
    }
}

TEST_F(HitBurstRoutineTest, HitBandFacesAwayFromTheMasterAndSparksFlyFromItsFront)
{
    Reset();
    rig.master->angle = 270.0f; // 180 - 270 = -90, that is 270
    CVelEffect* effect = Start(0, 50);
    ASSERT_TRUE(Run(effect));
    const std::vector<CEffectPrim*> prims = Prims(effect);
    ASSERT_EQ(prims.size(), 5u);
    const CEffectPrim* band = prims[0];
    EXPECT_FLOAT_EQ(band->angle, 270.0f);
    EXPECT_FLOAT_EQ(band->tilt, -90.0f);
    EXPECT_EQ(band->duration, 10);
    EXPECT_EQ(band->fadeOutFrame, 5);
    EXPECT_FLOAT_EQ(band->scale, 0.7f);
    EXPECT_FLOAT_EQ(band->scaleSpeed, -0.035f);
    EXPECT_FLOAT_EQ(band->extentY, 10.0f);
    EXPECT_FLOAT_EQ(band->extentX, 5.0f);
    EXPECT_FLOAT_EQ(band->size, 3.5f);
    EXPECT_EQ(TextureName(band), platform::AcpLiteral("effect\\ring_blue.tga"));
    for (int i = 1; i < 5; ++i)
    {
        const CEffectPrim* spark = prims[static_cast<size_t>(i)];
        SCOPED_TRACE(i);
        // Sparks fan 40 degrees to each side of the band's turn, bouncing ones behind it.
        const float centre = i < 3 ? 270.0f : 270.0f + 180.0f;
        EXPECT_GE(spark->angle, centre - 40.0f);
        EXPECT_LT(spark->angle, centre + 40.0f);
        EXPECT_GE(spark->duration, 6);
        EXPECT_LT(spark->duration, 30);
        EXPECT_FLOAT_EQ(spark->scaleSpeed, -0.5f * spark->scale / static_cast<float>(spark->duration));
        EXPECT_EQ(spark->trailLength, 3);
        EXPECT_EQ(spark->fadeOutFrame, 0);
        // 4 to 7 units out from the master at the band's height.
        const float out = std::sqrt(spark->relPos.x * spark->relPos.x +
                                    (spark->relPos.y + 10.0f) * (spark->relPos.y + 10.0f) +
                                    spark->relPos.z * spark->relPos.z);
        EXPECT_GE(out, 3.99f);
        EXPECT_LE(out, 7.01f);
    }
    // The bouncing sparks fall back by a speed that turns over their life.
    EXPECT_LT(prims[3]->riseSpeed, 0.0f);
    EXPECT_FLOAT_EQ(prims[3]->riseAccel, -(prims[3]->riseSpeed / static_cast<float>(prims[3]->duration) * 2.0f));
}

TEST_F(HitBurstRoutineTest, StreakBurstColoursByVariantAndAlternatesItsTextures)
{
    struct Case
    {
        int id; // 1 runs variant 0, 183 variant 1
        int red, green, blue;
    };
    for (const Case& c : {Case{1, 255, 255, 255}, Case{183, 120, 120, 255}})
    {
        SCOPED_TRACE(c.id);
        Reset();
        // 183 ends with its animation: one that outlasts the test.
        fixtures::StrFile clip;
        clip.layers = {StrLayerOf({StrKeyAt(0), StrKeyAt(99)})};
        rig.AddClip("sui_explosion.str", clip);
        CVelEffect* effect = Start(c.id, 50);
        ASSERT_TRUE(Run(effect));
        const std::vector<CEffectPrim*> prims = Prims(effect);
        ASSERT_EQ(prims.size(), 8u);
        for (size_t i = 0; i < prims.size(); ++i)
        {
            const CEffectPrim* p = prims[i];
            EXPECT_EQ(p->red, c.red);
            EXPECT_EQ(p->green, c.green);
            EXPECT_EQ(p->blue, c.blue);
            EXPECT_EQ(p->flags, 0x1u);
            EXPECT_FLOAT_EQ(p->alpha, 0.0f);
            EXPECT_FLOAT_EQ(p->alphaSpeed, p->maxAlpha * 0.125f);
            EXPECT_FLOAT_EQ(p->angle, p->spin);
            const float t = 45.0f * static_cast<float>(i);
            EXPECT_GE(p->angle, t - 15.0f);
            EXPECT_LT(p->angle, t + 15.0f);
            EXPECT_EQ(TextureName(p), platform::AcpLiteral(i % 2 ? "effect\\lens2.tga" : "effect\\lens1.tga"));
        }
    }
}

TEST_F(HitBurstRoutineTest, EveryThirdIceShardIsLongAndFast)
{
    Reset();
    CVelEffect* effect = Start(51, 50);
    ASSERT_TRUE(Run(effect));
    const std::vector<CEffectPrim*> prims = Prims(effect);
    ASSERT_EQ(prims.size(), 10u);
    for (int i = 0; i < 9; ++i)
    {
        SCOPED_TRACE(i);
        const CEffectPrim* p = prims[static_cast<size_t>(i)];
        const bool longForm = i % 3 == 0;
        EXPECT_FLOAT_EQ(p->width, longForm ? 10.0f : 4.0f);
        EXPECT_GE(p->size, longForm ? 100.0f : 45.0f);
        EXPECT_LT(p->size, longForm ? 110.0f : 50.0f);
        // The speed's random part is whole: (random 45) div 10.
        const float base = longForm ? 12.8f : 4.8f;
        const float part = p->scale - base;
        EXPECT_NEAR(part, std::round(part), 1e-4f);
        EXPECT_GE(part, -1e-4f);
        EXPECT_LE(part, 4.0f + 1e-4f);
        EXPECT_EQ(p->fadeOutFrame, 5);
        EXPECT_EQ(p->stopFrame, 20);
    }
    // The smoke comes again on frame 7 and only then.
    std::vector<int> smokeFrames;
    for (int frame = 1; frame < 12; ++frame)
    {
        const size_t before = effect->m_prims.size();
        ASSERT_TRUE(Run(effect));
        if (effect->m_prims.size() != before)
            smokeFrames.push_back(frame);
    }
    EXPECT_EQ(smokeFrames, std::vector<int>{7});
}

TEST_F(HitBurstRoutineTest, EndureSendsOneStreakPerFrameUntilFrameFifty)
{
    Reset();
    CVelEffect* effect = Start(11, 80);
    std::vector<size_t> added;
    for (int frame = 0; frame < 60; ++frame)
    {
        const size_t before = effect->m_prims.size();
        ASSERT_TRUE(Run(effect));
        added.push_back(effect->m_prims.size() - before);
    }
    EXPECT_EQ(added[0], 2u);
    for (int frame = 1; frame < 60; ++frame)
        EXPECT_EQ(added[static_cast<size_t>(frame)], frame < 50 ? 1u : 0u) << frame;

}

TEST_F(HitBurstRoutineTest, EndureGlowShrinksUntilItsStopFrame)
{
    struct Case
    {
        int duration;
        int stopFrame;
        float accel;
    };
    for (const Case& c : {Case{100, 65, 5.0f / 65.0f}, Case{35, 0, 5.0f}, Case{20, -15, 5.0f}})
    {
        SCOPED_TRACE(c.duration);
        Reset();
        CVelEffect* effect = Start(11, c.duration);
        effect->OnProcess();
        ASSERT_FALSE(effect->m_prims.empty());
        const CEffectPrim* glow = effect->m_prims.front();
        EXPECT_EQ(glow->stopFrame, c.stopFrame);
        EXPECT_FLOAT_EQ(glow->widthAccel, c.accel);
        EXPECT_FLOAT_EQ(glow->sizeAccel, c.accel);
        EXPECT_TRUE(std::isfinite(glow->widthAccel));
    }
}

TEST_F(HitBurstRoutineTest, AdrenalineLivesThreeHundredFramesAndSlowsItsRaysAtFrameForty)
{
    Reset();
    CVelEffect* effect = Start(98, 20);
    ASSERT_TRUE(Run(effect));
    EXPECT_EQ(effect->m_duration, 300);
    const std::vector<CEffectPrim*> prims = Prims(effect);
    ASSERT_EQ(prims.size(), 24u);
    for (int i = 0; i < 20; ++i)
    {
        const CEffectPrim* ray = prims[static_cast<size_t>(i)];
        EXPECT_EQ(ray->switchFrame, 40);
        EXPECT_GE(ray->switchScale, 1.5f);
        EXPECT_LE(ray->switchScale, 2.4f + 1e-5f);
        EXPECT_FLOAT_EQ(ray->size, 0.0f);
        EXPECT_FLOAT_EQ(ray->angleAccel, ray->angleSpeed / 80.0f / -1.5f);
    }
    for (int i = 0; i < 4; ++i)
    {
        const CEffectPrim* spark = prims[static_cast<size_t>(20 + i)];
        EXPECT_FLOAT_EQ(spark->angle, 90.0f * static_cast<float>(i));
        EXPECT_EQ(spark->fadeOutFrame, 90);
    }
    rig.env.sounds.clear();
    for (int frame = 1; frame <= 30; ++frame)
        ASSERT_TRUE(Run(effect));
    ASSERT_EQ(rig.env.sounds.size(), 1u);
    EXPECT_EQ(rig.env.sounds[0].name, "effect\\black_adrenalinerush_b.wav");
}

} // namespace
