#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

namespace
{

using FlatEffectTest = RoutineTest;

TEST_F(FlatEffectTest, TheTorchStandsAtTheTargetFacingAway)
{
    struct Case
    {
        Vec3f target; // relative to the master at (40, 0, 70)
        int16_t param;
    };
    const Case cases[] = {{{30.0f, 0.0f, 0.0f}, 0}, {{-30.0f, 0.0f, 0.0f}, 180}, {{0.0f, 0.0f, 30.0f}, 89}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.param);
        CVelEffect* torch = Start(787, 100);
        torch->m_targetPos = Vec3f{40.0f, 0.0f, 70.0f} + c.target;
        ASSERT_TRUE(Run(torch, 2));
        ASSERT_EQ(Prims(torch).size(), 1u);
        const CEffectPrim* t = Prims(torch)[0];
        EXPECT_EQ(t->primId, 133);
        EXPECT_EQ(t->textureCount, 13);
        EXPECT_EQ(TextureName(t, 12), "effect\\torch_red13.bmp");
        EXPECT_EQ(t->segments[0].param, c.param);
        EXPECT_FLOAT_EQ(t->bindOffset.x, torch->m_targetPos.x);
        EXPECT_FLOAT_EQ(t->segments[0].corners[0].z, torch->m_targetPos.z);
        EXPECT_FLOAT_EQ(t->segments[0].corners[0].y, -12.0f);
        EXPECT_EQ(t->segments[0].pointDone[4], 0);
        EXPECT_EQ(t->segments[1].state, 0);
        Reset();
    }
}

TEST_F(FlatEffectTest, ThunderBallsAppearOneAfterAnother)
{
    CVelEffect* balls = Start(799, 100);
    ASSERT_TRUE(Run(balls));
    std::vector<int32_t> starts;
    for (const CEffectPrim* p : Prims(balls))
        if (p->primId == 88)
        {
            starts.push_back(p->segments[0].frameCounter);
            EXPECT_FLOAT_EQ(p->height, 111.0f);
            EXPECT_FLOAT_EQ(p->segments[0].scale, 13.0f);
            EXPECT_LE(p->segments[0].profile[0], -5.0f);
            EXPECT_GE(p->segments[0].profile[0], -10.0f);
        }
    EXPECT_EQ(starts, (std::vector<int32_t>{-10, -14, -18, -22, -26, -30}));
    EXPECT_EQ(TextureName(Prims(balls).back()), "effect\\thunder_ball_0006.bmp");
}

TEST_F(FlatEffectTest, SingleShapesOfTheirRows)
{
    struct Case
    {
        int id;
        int primId;
        float height;
        float scale;
        int16_t alpha;
        const char* texture;
        const char* sound;
    };
    const Case cases[] = {
        {447, 67, 100.0f, 6.0f, 150, "effect\\foot_l2.tga", nullptr},
        {326, 67, 0.0f, 5.0f, 150, "effect\\foot_l_b.tga", nullptr},
        {496, 61, 11.0f, 1.0f, 0, "effect\\a01.bmp", "effect\\black_maximize_power_sword_bic.wav"},
        {675, 61, 11.0f, 1.0f, 0, "effect\\guardK.tga", "effect\\kyrie_guard.wav"},
        {309, 58, 0.0f, 10.0f, 0, "effect\\pikapika2.bmp", "_heal_effect.wav"},
        {436, 104, 0.0f, 8.0f, 0, "effect\\white02.bmp", nullptr},
        {695, 26, 112.0f, 30.0f, 250, "effect\\glow04.bmp", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        rig.env.sounds.clear();
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        const CEffectPrim* prim = nullptr;
        for (const CEffectPrim* p : Prims(effect))
            if (p->primId == c.primId && !prim)
                prim = p;
        ASSERT_NE(prim, nullptr);
        EXPECT_FLOAT_EQ(prim->height, c.height);
        EXPECT_FLOAT_EQ(prim->segments[0].scale, c.scale);
        EXPECT_EQ(prim->segments[0].alpha, c.alpha);
        EXPECT_EQ(TextureName(prim), c.texture);
        EXPECT_EQ(prim->segments[1].state, 0);
        if (c.sound)
        {
            ASSERT_FALSE(rig.env.sounds.empty());
            EXPECT_EQ(rig.env.sounds[0].name, c.sound);
        }
        Reset();
    }
    // The guard's second picture and mode; the aura's.
    CVelEffect* guard = Start(1149, 100);
    ASSERT_TRUE(Run(guard));
    EXPECT_EQ(TextureName(Prims(guard)[0], 1), "effect\\guardK2.tga");
    EXPECT_EQ(Prims(guard)[0]->segments[0].pointDone[0], 4);
    EXPECT_FLOAT_EQ(Prims(guard)[0]->segments[0].distance, 7.8f);
    Reset();
    // The footprint turns by the target's x; a value past the range turns it at the edge.
    CVelEffect* foot = Start(326, 100);
    foot->m_targetPos = Vec3f{123.9f, 0.0f, 0.0f};
    ASSERT_TRUE(Run(foot));
    EXPECT_EQ(Prims(foot)[0]->segments[0].angleStep, 123);
    foot->m_frame = 0;
    foot->m_targetPos = Vec3f{1e9f, 0.0f, 0.0f};
    foot->ProcessEffect326("effect\\foot_l_b.tga", 0);
    EXPECT_EQ(foot->m_curPrim->segments[0].angleStep, 32767);
}

TEST_F(FlatEffectTest, MagicCirclesSizeAndBurstingLights)
{
    for (float p : {0.0f, 55.5f})
    {
        CVelEffect* circle = Start(687, 100);
        circle->m_params[0] = p;
        ASSERT_TRUE(Run(circle));
        ASSERT_EQ(Prims(circle).size(), 3u);
        EXPECT_FLOAT_EQ(Prims(circle)[1]->segments[0].scale, p > 0.0f ? p : 40.0f);
        EXPECT_FLOAT_EQ(Prims(circle)[1]->height, 111.0f);
        EXPECT_FLOAT_EQ(Prims(circle)[1]->segments[0].profile[4], 14.0f);
        Reset();
    }
    CVelEffect* turning = Start(650, 100);
    ASSERT_TRUE(Run(turning));
    const CEffectPrim* second = Prims(turning)[1];
    EXPECT_EQ(second->primId, 26);
    EXPECT_EQ(second->segments[0].angleStep, 358);
    EXPECT_EQ(second->segments[0].alpha, 50);
    Reset();
    struct Case
    {
        int id;
        int live;
        uint8_t mode;
    };
    for (const Case& c : {Case{203, 1, 0}, Case{254, 4, 0}, Case{455, 2, 1}})
    {
        SCOPED_TRACE(c.id);
        CVelEffect* lights = Start(c.id, 100);
        ASSERT_TRUE(Run(lights));
        const CEffectPrim* l = Prims(lights)[0];
        EXPECT_EQ(l->primId, 35);
        EXPECT_EQ(l->textureCount, 5);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(l->segments[k].state, k < c.live ? 1 : 0) << k;
        EXPECT_FLOAT_EQ(l->segments[0].profile[1], 70.0f);
        EXPECT_FLOAT_EQ(l->segments[0].profile[13], 250.0f);
        EXPECT_EQ(l->segments[0].pointDone[4], c.mode);
        Reset();
    }
}

} // namespace
