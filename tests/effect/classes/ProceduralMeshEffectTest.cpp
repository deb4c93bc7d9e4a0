#include "actor/CItem.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectHooks.h"
#include "effect/classes/particles/CRandomOptEffect.h"
#include "effect/classes/particles/CWindEffect.h"
#include "foundation/math/DegreeTables.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <algorithm>
#include <vector>

namespace
{

class ProceduralMeshEffectTest : public EffectClassTest
{
protected:
    static constexpr int kItem = 9100;
    CItem* DropItem(Vec3f at)
    {
        auto* item = new CItem();
        item->aid = kItem;
        item->position = at;
        env.world.AddItem(item);
        return item;
    }
};

TEST_F(ProceduralMeshEffectTest, ItemPillarsArchUpTurnByPillarAndTakeTheirIdsColour)
{
    DropItem({5.0f, 0.0f, 5.0f});
    struct Case
    {
        int id;
        int16_t red, green, blue;
    };
    for (const Case c : std::vector<Case>{{1187, 192, 192, 192}, {1188, 0, 100, 150}, {1191, 255, 128, 0}})
    {
        SCOPED_TRACE(c.id);
        auto* pillars = Launch<CRandomOptEffect>(c.id, kItem, {5.0f, 0.0f, 5.0f});
        ASSERT_NE(pillars, nullptr);
        const auto& quads = pillars->GetParticles();
        ASSERT_EQ(quads.size(), 66u);
        for (const CParticle* q : quads)
        {
            EXPECT_EQ(q->red, c.red);
            EXPECT_EQ(q->green, c.green);
            EXPECT_EQ(q->blue, c.blue);
            EXPECT_EQ(q->alpha, 50 - 10 * q->group);
            EXPECT_EQ(q->destBlend, 6);
        }
        g_effectMgr->DeleteAllEffects();
        g_effectMgr->FlushDeletedEffects();
    }
    auto* pillars = Launch<CRandomOptEffect>(1187, kItem, {5.0f, 0.0f, 5.0f});
    ASSERT_NE(pillars, nullptr);
    const auto& quads = pillars->GetParticles();
    // Pillar 0's top at segment 10: 100 high over the angle 180; segment 11 joins it.
    const CParticle& top = *quads[10];
    EXPECT_NEAR(top.corners[1].x, -0.5f, 1e-3f);
    EXPECT_NEAR(top.corners[1].y, -100.0f, 1e-3f);
    EXPECT_NEAR(top.corners[3].x, -0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(quads[11]->corners[0].y, top.corners[1].y);
    // Pillar 1 starts 120 degrees on, 90 high at its top, 0.7 wide at its foot.
    const CParticle& foot = *quads[22];
    EXPECT_NEAR(foot.corners[3].x, 0.7f * CosDeg(120), 1e-4f);
    EXPECT_NEAR(quads[32]->corners[1].y, -90.0f, 1e-3f);
    // The first update already turns each pillar by its group + 3 degrees.
    Tick(1);
    EXPECT_FLOAT_EQ(quads[0]->angle, 3.0f);
    EXPECT_FLOAT_EQ(quads[22]->angle, 124.0f);
    EXPECT_FLOAT_EQ(quads[44]->angle, 245.0f);
    EXPECT_EQ(quads[44]->position, (Vec3f{5.0f, 0.0f, 5.0f}));
    // Colour and texture reach every quad.
    pillars->SetColor(1, 2, 3);
    pillars->SetTexture("effect\\other.tga");
    for (const CParticle* q : quads)
    {
        EXPECT_EQ(q->blue, 3);
        EXPECT_EQ(TextureName(*q), "effect\\other.tga");
    }
}

TEST_F(ProceduralMeshEffectTest, ItemPillarsEndWhenTheirItemLeavesTheWorld)
{
    DropItem({});
    ASSERT_NE(Launch<CRandomOptEffect>(1188, kItem), nullptr);
    Tick(500);
    EXPECT_TRUE(g_effectMgr->HasEffect(kItem, 1188));
    env.world.DeleteItem(kItem);
    Tick(1);
    EXPECT_FALSE(g_effectMgr->HasEffect(kItem, 1188));
    // Without an owner there is no item to stand over.
    ASSERT_NE(Launch<CRandomOptEffect>(1191, 0), nullptr);
    Tick(1);
    EXPECT_FALSE(g_effectMgr->HasEffect(0, 1191));
}

TEST_F(ProceduralMeshEffectTest, WindRibbonsPulseToTheirPeakAndScriptsRetuneThem)
{
    auto* wind = Launch<CWindEffect>(CWindEffect::kEffectId, 0, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(wind, nullptr);
    ASSERT_EQ(wind->GetParticles().size(), 4u * 21u);
    // Heights 0, 50 / 3, 100 / 3, 50 by ring; the default colour and blend.
    for (const CParticle* p : wind->GetParticles())
    {
        EXPECT_NEAR(p->fparam[0], 50.0f / 3.0f * static_cast<float>(p->group), 1e-4f);
        EXPECT_EQ(p->green, 100);
        EXPECT_EQ(p->destBlend, 7);
        EXPECT_LT(p->alpha, 200);
    }
    // A script index without a running wind effect changes nothing.
    SetEffectToolField(CWindEffect::kEffectId, 1, CWindEffect::kFieldColour, {150, 0, 0, 255}, {});
    EXPECT_EQ(wind->PeakAlpha(), 200);
    // Blue ribbons up to 150 once the ribbons are built again (field 0).
    SetEffectToolField(CWindEffect::kEffectId, 0, CWindEffect::kFieldColour, {150, 0, 0, 255}, {});
    SetEffectToolField(CWindEffect::kEffectId, 0, 0, {}, {});
    const auto& ribbons = wind->GetParticles();
    ASSERT_EQ(ribbons.size(), 84u);
    int highest = 0;
    bool fell = false;
    for (int tick = 0; tick < 320; ++tick)
    {
        const int before = ribbons[0]->alpha;
        Tick(1);
        highest = std::max(highest, ribbons[0]->alpha);
        fell = fell || ribbons[0]->alpha < before;
    }
    EXPECT_EQ(highest, 150);
    EXPECT_TRUE(fell);
    EXPECT_EQ(ribbons[0]->blue, 255);
    EXPECT_EQ(ribbons[0]->red, 0);
    // Position and width act at once: the next tick's outer edge is half a unit higher.
    SetEffectToolField(CWindEffect::kEffectId, 0, CWindEffect::kFieldWidth, {2.0}, {});
    Tick(1);
    const CParticle& q = *ribbons[5];
    EXPECT_NEAR(q.corners[1].y - q.corners[3].y, 2.0f, 1e-4f);
}

TEST_F(ProceduralMeshEffectTest, AScriptGivesTheWindRibbonsANewTextureWhenTheyAreBuiltAgain)
{
    auto* wind = Launch<CWindEffect>(CWindEffect::kEffectId, 0);
    ASSERT_NE(wind, nullptr);
    ASSERT_FALSE(wind->GetParticles().empty());
    EXPECT_EQ(TextureName(*wind->GetParticles()[0]), "effect\\cloud11.tga");
    // Field 10 takes a name; with no name (or numbers only) the texture stays.
    SetEffectToolField(CWindEffect::kEffectId, 0, 10, {3.0}, {});
    SetEffectToolField(CWindEffect::kEffectId, 0, 10, {}, "effect\\leaf_wind.tga");
    EXPECT_EQ(TextureName(*wind->GetParticles()[0]), "effect\\cloud11.tga");
    SetEffectToolField(CWindEffect::kEffectId, 0, 0, {}, {});
    ASSERT_EQ(wind->GetParticles().size(), 84u);
    for (const CParticle* p : wind->GetParticles())
        EXPECT_EQ(TextureName(*p), "effect\\leaf_wind.tga");
    // A name for a wind effect that does not run changes nothing.
    SetEffectToolField(CWindEffect::kEffectId, 1, 10, {}, "effect\\other.tga");
    SetEffectToolField(CWindEffect::kEffectId, 0, 0, {}, {});
    EXPECT_EQ(TextureName(*wind->GetParticles()[0]), "effect\\leaf_wind.tga");
}

TEST_F(ProceduralMeshEffectTest, WindWithoutPeakStaysClearAndOneRingStandsAtHeightZero)
{
    auto* wind = Launch<CWindEffect>(CWindEffect::kEffectId, 0);
    ASSERT_NE(wind, nullptr);
    wind->SetScriptField(CWindEffect::kFieldColour, {0, 255, 255, 255});
    wind->SetScriptField(CWindEffect::kFieldRingCount, {1});
    wind->Reset();
    ASSERT_EQ(wind->GetParticles().size(), 21u);
    Tick(30);
    for (const CParticle* p : wind->GetParticles())
    {
        EXPECT_EQ(p->alpha, 0);
        EXPECT_FLOAT_EQ(p->fparam[0], 0.0f);
    }
    // Segment k > 0 joins the previous segment's edge.
    const auto& p = wind->GetParticles();
    EXPECT_FLOAT_EQ(p[3]->corners[0].x, p[2]->corners[1].x);
    EXPECT_FLOAT_EQ(p[3]->corners[2].z, p[2]->corners[3].z);
}

} // namespace
