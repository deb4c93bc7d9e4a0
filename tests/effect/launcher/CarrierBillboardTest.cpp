#include "tests/effect/launcher/RoutineTest.h"

#include <gtest/gtest.h>

namespace
{

using CarrierBillboardTest = RoutineTest;

TEST_F(CarrierBillboardTest, PicturesOverTheCarrierBySizeHeightAndStyle)
{
    struct Case
    {
        int kind;
        float p;
        float scale;
        float lift; // corners[2].y with the launcher at height 0
        uint8_t mode3, mode5;
        int angle2; // -1: drawn at random
    };
    const Case cases[] = {
        {1, 0.0f, 8.0f, -30.0f, 0, 1, 120},         {3, 0.0f, 8.0f, -30.0f, 3, 3, 155},
        {4, 0.0f, 6.0f, -30.0f, 0, 1, 135},         {13, 0.0f, 300.0f, 0.0f, 12, 13, -1},
        {13, 50.0f, 150.0f, 0.0f, 12, 13, -1},      {17, 0.0f, 9.5f * 0.85f, 0.0f, 5, 17, -1},
        {17, 10.0f, 9.0f * 0.85f, 0.0f, 5, 17, -1}, {14, 0.0f, 30.0f, 0.0f, 4, 14, -1},
        {20, 0.0f, 2.4f, -27.0f, 0, 20, 135},       {22, 0.0f, 4.0f, -30.0f, 16, 22, 135},
        {7, 0.0f, 5.0f, -10.0f, 2, 7, 135},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        CVelEffect* effect = Start(348, 100);
        effect->m_params[0] = c.p;
        effect->ProcessEffect348("effect\\thunder_center.bmp", static_cast<int8_t>(c.kind));
        ASSERT_EQ(Prims(effect).size(), 1u);
        const CEffectPrim* prim = Prims(effect)[0];
        EXPECT_EQ(prim->primId, 82);
        const SPrimSegment& s = prim->segments[0];
        EXPECT_FLOAT_EQ(s.scale, c.scale);
        EXPECT_FLOAT_EQ(s.corners[2].y, c.lift);
        EXPECT_FLOAT_EQ(s.profile[15], -c.lift);
        EXPECT_EQ(s.pointDone[2], c.mode3);
        EXPECT_EQ(s.pointDone[4], c.mode5);
        if (c.angle2 >= 0)
        {
            EXPECT_EQ(s.angle2, c.angle2);
        }
        EXPECT_FLOAT_EQ(s.corners[0].x, 40.0f);
        EXPECT_FLOAT_EQ(s.corners[0].z, 70.0f);
        EXPECT_EQ(prim->segments[1].state, 0);
        Reset();
    }
}

TEST_F(CarrierBillboardTest, TorchesByKind)
{
    struct Case
    {
        int id;
        int textures;
        const char* last;
        int16_t alpha;
    };
    const Case cases[] = {
        {689, 9, "effect\\dust09.bmp", 100},
        {690, 13, "effect\\torch_red13.bmp", 130},
        {691, 13, "effect\\torch_green13.bmp", 130},
        {696, 13, "effect\\torch_violet13.bmp", 130},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        CVelEffect* effect = Start(c.id, 100);
        ASSERT_TRUE(Run(effect));
        ASSERT_EQ(Prims(effect).size(), 1u);
        const CEffectPrim* torch = Prims(effect)[0];
        EXPECT_EQ(torch->primId, 128);
        EXPECT_EQ(torch->textureCount, c.textures);
        EXPECT_EQ(TextureName(torch, c.textures - 1), c.last);
        EXPECT_EQ(torch->segments[0].alpha, c.alpha);
        EXPECT_FLOAT_EQ(torch->segments[0].scale, 20.0f);
        EXPECT_FLOAT_EQ(torch->segments[0].corners[2].y, -10.0f);
        EXPECT_EQ(torch->segments[0].angle2, 135);
        Reset();
    }
}

TEST_F(CarrierBillboardTest, SpritesFaceTheirTargetAsTheCameraSeesIt)
{
    struct Case
    {
        float longitude;
        Vec3f target; // relative to the master
        int direction;
    };
    // From the launcher toward... the heading is taken from the target back to the launcher.
    const Case cases[] = {
        {0.0f, {-10.0f, 0.0f, 0.0f}, 2},   // heading 0
        {45.0f, {-10.0f, 0.0f, 0.0f}, 2},  // 45
        {100.0f, {-10.0f, 0.0f, 0.0f}, 1}, // 100
        {200.0f, {-10.0f, 0.0f, 0.0f}, 0}, // 200
        {300.0f, {-10.0f, 0.0f, 0.0f}, 3}, // 300
        {20.0f, {10.0f, 0.0f, 0.0f}, 0},   // 180 + 20
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.longitude);
        rig.env.longitude = c.longitude;
        rig.env.sounds.clear();
        CVelEffect* effect = Start(267, 100);
        effect->m_targetPos = Vec3f{40.0f, 0.0f, 70.0f} + c.target;
        ASSERT_TRUE(Run(effect));
        ASSERT_EQ(Prims(effect).size(), 1u);
        CEffectPrim* sprite = Prims(effect)[0];
        EXPECT_EQ(sprite->primId, 46);
        EXPECT_EQ(sprite->baseAction, c.direction);
        EXPECT_EQ(sprite->renderFlags, 0x201);
        EXPECT_FLOAT_EQ(sprite->height, 2.5f);
        EXPECT_EQ(sprite->frameInterval, 2);
        EXPECT_EQ(sprite->segments[1].state, 0);
        ASSERT_EQ(rig.env.sounds.size(), 1u);
        Reset();
    }
    rig.env.longitude = 0.0f;
    // Kind 1 winks without a sound and does not loop.
    rig.env.sounds.clear();
    CVelEffect* wink = Start(607, 100);
    ASSERT_TRUE(Run(wink));
    const CEffectPrim* w = Prims(wink)[0];
    EXPECT_EQ(w->frameInterval, 6);
    EXPECT_EQ(w->loopFrames, 0);
    EXPECT_TRUE(w->flags & 0x200);
    EXPECT_TRUE(rig.env.sounds.empty());
}

TEST_F(CarrierBillboardTest, TheDemonstrationSpriteStaysWhereTheCarrierWas)
{
    CVelEffect* effect = Start(302, 100);
    ASSERT_TRUE(Run(effect));
    ASSERT_EQ(Prims(effect).size(), 1u);
    const CEffectPrim* sprite = Prims(effect)[0];
    EXPECT_EQ(sprite->primId, 51);
    EXPECT_FLOAT_EQ(sprite->height, 1.2f);
    EXPECT_FLOAT_EQ(sprite->segments[0].corners[2].y, -1.0f);
    EXPECT_FLOAT_EQ(sprite->alpha, 200.0f);
    rig.master->position = Vec3f{0.0f, 0.0f, 0.0f};
    ASSERT_TRUE(Run(effect, 3));
    EXPECT_FLOAT_EQ(effect->position.x, 40.0f);
    EXPECT_EQ(Prims(effect).size(), 1u);
}

} // namespace
