#include "effect/EffectHooks.h"
#include "effect/classes/CBindTrapEffect.h"
#include "effect/classes/CCommonFloorEffect.h"
#include "effect/classes/CEvilsPawEffect.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <cmath>

namespace
{

using FlatGroundEffectTest = EffectClassTest;

TEST_F(FlatGroundEffectTest, BindTrapRingsGrowWithTheirIdAndLieFixedOnTheGround)
{
    env.longitude = 50.0f;
    struct Case
    {
        int id;
        float size;
    };
    for (const Case& c : std::vector<Case>{{1069, 9.0f}, {1070, 15.0f}, {1071, 21.0f}})
    {
        auto* trap = Launch<CBindTrapEffect>(c.id);
        ASSERT_NE(trap, nullptr) << c.id;
        EXPECT_EQ(trap->m_duration, 8000);
        ASSERT_EQ(trap->GetRings().size(), 1u);
        const CParticle& ring = *trap->GetRings()[0];
        EXPECT_FLOAT_EQ(ring.size, c.size) << c.id;
        EXPECT_EQ(TextureName(ring), "effect\\hero_011.tga");
        Tick(1);
        // Flat, and turned back by the longitude the quad builder adds.
        const Vec3f across = ring.transform.TransformPoint({1.0f, 0.0f, 0.0f});
        EXPECT_NEAR(across.y, 0.0f, 1e-4f);
        EXPECT_NEAR(across.x, c.size * std::cos(50.0f * 3.141592f / 180.0f), 1e-3f) << c.id;
        const Vec3f up = ring.transform.TransformPoint({0.0f, 1.0f, 0.0f});
        EXPECT_NEAR(up.y, 0.0f, 1e-3f);
        g_effectMgr->DeleteAllEffects();
    }
}

TEST_F(FlatGroundEffectTest, FloorQuadsSpinHalfATurnApartAndTakeScriptWordsOnReset)
{
    auto* floor = Launch<CCommonFloorEffect>(CCommonFloorEffect::kEffectId);
    ASSERT_NE(floor, nullptr);
    const auto& quads = floor->GetQuads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0]->alpha, 90);
    EXPECT_EQ(TextureName(*quads[1]), "effect\\ra_unlimit.tga");
    Tick(30);
    EXPECT_FLOAT_EQ(quads[0]->angle, 180.0f);
    EXPECT_FLOAT_EQ(quads[1]->angle, 0.0f);
    floor->SetColor(10, 20, 30);
    floor->SetTexture("effect\\other.tga");
    EXPECT_EQ(quads[1]->green, 20);
    EXPECT_EQ(TextureName(*quads[0]), "effect\\other.tga");

    ASSERT_TRUE(floor->SetParamByKey(42, 12.0));
    ASSERT_TRUE(floor->SetParamByKey(17, 45.0));
    ASSERT_TRUE(floor->SetParamByKey(18, 10.0));
    ASSERT_TRUE(floor->SetParamByKey(19, 200.0));
    EXPECT_FLOAT_EQ(quads[0]->size, 15.0f);
    floor->Reset();
    EXPECT_EQ(quads[1]->iparam1, 0); // group 0 of every quad
    for (const CParticle* quad : quads)
    {
        EXPECT_FLOAT_EQ(quad->size, 12.0f);
        EXPECT_FLOAT_EQ(quad->angle, 45.0f);
        EXPECT_EQ(quad->alpha, 200);
        EXPECT_EQ(quad->destBlend, 7);
        EXPECT_EQ(quad->age, 0);
    }
}

TEST_F(FlatGroundEffectTest, PawPicturesChangeAfterTheirFrameTimeAndScriptsRetuneIt)
{
    EXPECT_EQ(CEvilsPawEffect::FrameName(0), "effect\\1-1.tga");
    EXPECT_EQ(CEvilsPawEffect::FrameName(9), "effect\\1-10.tga");
    EXPECT_EQ(CEvilsPawEffect::FrameName(10), "effect\\2-1.tga");
    EXPECT_EQ(CEvilsPawEffect::FrameName(19), "effect\\2-10.tga");
    auto* paw = Launch<CEvilsPawEffect>(CEvilsPawEffect::kEffectId, 0, {5.0f, 0.0f, 5.0f});
    ASSERT_NE(paw, nullptr);
    ASSERT_EQ(paw->GetQuads().size(), 1u);
    const CParticle& quad = *paw->GetQuads()[0];
    EXPECT_FLOAT_EQ(quad.size, 50.0f);
    EXPECT_EQ(quad.destBlend, 6);
    // Six ticks a picture by default.
    std::vector<int> shown;
    for (int tick = 0; tick < 14; ++tick)
    {
        Tick(1);
        shown.push_back(paw->GetTextureIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(TextureName(quad), "effect\\1-3.tga");
    EXPECT_FLOAT_EQ(quad.position.y, -40.0f);
    EXPECT_FLOAT_EQ(quad.position.x, 5.0f);

    // A shorter frame time takes effect from the next change; the running one runs out.
    InstallEffectHooks();
    SetEffectToolField(CEvilsPawEffect::kEffectId, 0, CEvilsPawEffect::kFieldFrameTicks, {2.0}, {});
    SetEffectToolField(CEvilsPawEffect::kEffectId, 0, CEvilsPawEffect::kFieldSize, {20.0}, {});
    SetEffectToolField(CEvilsPawEffect::kEffectId, 0, CEvilsPawEffect::kFieldOffset, {1.0, -10.0, 2.0}, {});
    shown.clear();
    for (int tick = 0; tick < 9; ++tick)
    {
        Tick(1);
        shown.push_back(paw->GetTextureIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 2, 2, 3, 3, 3, 4, 4, 4}));
    EXPECT_FLOAT_EQ(quad.size, 50.0f);
    SetEffectToolField(CEvilsPawEffect::kEffectId, 0, 0, {}, {});
    EXPECT_EQ(paw->GetTextureIndex(), 0);
    EXPECT_FLOAT_EQ(quad.size, 20.0f);
    Tick(1);
    EXPECT_FLOAT_EQ(quad.position.y, -10.0f);
    // It ends only when removed.
    EXPECT_TRUE(paw->IsAlive());
}

} // namespace
