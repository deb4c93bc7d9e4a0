#include "actor/CSkill.h"
#include "actor/SSkillUnitInfo.h"
#include "effect/classes/ground/CCellRangeEffect.h"
#include "effect/classes/ground/CMagicFloorEffect.h"
#include "effect/classes/ground/CMapChainEffect.h"
#include "effect/classes/ground/CSquareRangeEffect.h"
#include "foundation/math/DegreeTables.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <algorithm>
#include <cmath>

namespace
{

class GroundRangeEffectTest : public EffectClassTest
{
protected:
    // A skill unit of that range filed in the fake world.
    CSkill* AddUnit(int id, int range)
    {
        auto* unit = new CSkill;
        env.world.AddSkill(unit);
        SSkillUnitInfo info;
        info.unitId = id;
        info.creatorId = 900;
        info.kind = 130;
        info.x = 10;
        info.y = 10;
        info.radius = range;
        unit->SendMsg(nullptr, CSkill::MSG_UNIT_DATA, 0, 0, 0, 0, &info);
        return unit;
    }
    static void ExpectJoined(const CParticle& previous, const CParticle& next)
    {
        EXPECT_FLOAT_EQ(next.corners[0].x, previous.corners[1].x);
        EXPECT_FLOAT_EQ(next.corners[0].y, previous.corners[1].y);
        EXPECT_FLOAT_EQ(next.corners[2].z, previous.corners[3].z);
    }
};

TEST_F(GroundRangeEffectTest, CaltropsCoverTheUnitsRangeEachOnItsOwnGround)
{
    env.heightAt = [](float x, float z) { return x * 0.5f - z * 0.25f; };
    CSkill* unit = AddUnit(5001, 2);
    unit->position = {50.0f, 0.0f, 100.0f};
    auto* range = Launch<CCellRangeEffect>(CCellRangeEffect::kCaltropId, 5001, unit->position);
    ASSERT_NE(range, nullptr);
    const auto& caltrops = range->GetParticles();
    ASSERT_EQ(caltrops.size(), 25u);
    Tick(1);
    for (const CParticle* p : caltrops)
    {
        const float x = 50.0f + 5.0f * static_cast<float>(p->index);
        const float z = 100.0f + 5.0f * static_cast<float>(p->group);
        EXPECT_FLOAT_EQ(p->position.x, x);
        EXPECT_FLOAT_EQ(p->position.z, z);
        EXPECT_FLOAT_EQ(p->position.y, x * 0.5f - z * 0.25f - 1.2f);
        // The torch look until the first frame is drawn.
        EXPECT_NEAR(p->transform.m[0][0], 8.0f, 1e-4f);
        EXPECT_EQ(TextureName(*p), "effect\\torch_violet08.bmp");
    }
    EXPECT_EQ(caltrops.front()->index, -2);
    EXPECT_EQ(caltrops.front()->group, -2);
    EXPECT_EQ(caltrops.back()->index, 2);
    g_effectMgr->RenderAll();
    Tick(1);
    for (const CParticle* p : caltrops)
    {
        EXPECT_EQ(TextureName(*p), "effect\\makibishi.bmp");
        EXPECT_NEAR(p->transform.m[0][0], 2.5f, 1e-4f);
        EXPECT_EQ(p->destBlend, 6);
    }
}

TEST_F(GroundRangeEffectTest, CaltropCountsFollowTheRangeUpToItsCap)
{
    struct Case
    {
        int range;
        size_t caltrops;
    };
    // An unknown owner or a range past 15 shows nothing.
    const std::vector<Case> cases = {{0, 1}, {1, 9}, {15, 961}, {16, 0}, {-1, 0}, {127, 0}};
    int id = 6000;
    for (const Case& c : cases)
    {
        AddUnit(++id, c.range);
        auto* range = Launch<CCellRangeEffect>(CCellRangeEffect::kCaltropId, id);
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->GetParticles().size(), c.caltrops) << c.range;
    }
    auto* ownerless = Launch<CCellRangeEffect>(CCellRangeEffect::kCaltropId, 9999);
    ASSERT_NE(ownerless, nullptr);
    EXPECT_TRUE(ownerless->GetParticles().empty());
}

TEST_F(GroundRangeEffectTest, TheRangeSquareLiesFlatSevenCellsAcrossAndEndsAfter300Ticks)
{
    auto* square = Launch<CSquareRangeEffect>(CSquareRangeEffect::kRangeId);
    ASSERT_NE(square, nullptr);
    ASSERT_EQ(square->GetParticles().size(), 1u);
    const CParticle& p = *square->GetParticles()[0];
    EXPECT_FLOAT_EQ(p.size, 17.5f);
    EXPECT_EQ(p.red, 92);
    EXPECT_EQ(p.green, 92);
    EXPECT_EQ(p.blue, 92);
    EXPECT_EQ(p.destBlend, 6);
    EXPECT_EQ(TextureName(p), "effect\\SquareRange.tga");
    Tick(1);
    const Vec3f edge = p.transform.TransformPoint({1.0f, 1.0f, 0.0f});
    EXPECT_NEAR(edge.x, 17.5f, 1e-3f);
    EXPECT_NEAR(edge.y, 0.0f, 1e-3f);
    EXPECT_NEAR(std::abs(edge.z), 17.5f, 1e-3f);
    square->Resize(3.0f);
    Tick(1);
    EXPECT_FLOAT_EQ(p.size, 7.5f);
    Tick(298);
    EXPECT_TRUE(g_effectMgr->HasEffect(0, CSquareRangeEffect::kRangeId));
    Tick(1);
    EXPECT_FALSE(g_effectMgr->HasEffect(0, CSquareRangeEffect::kRangeId));
}

TEST_F(GroundRangeEffectTest, TheMagicFloorTurnsItsLayersAndTakesItsWordsOnReset)
{
    auto* floor = Launch<CMagicFloorEffect>(CMagicFloorEffect::kEffectId);
    ASSERT_NE(floor, nullptr);
    const auto& layers = floor->GetFloorLayers();
    const auto& swirls = floor->GetSwirls();
    ASSERT_EQ(layers.size(), 6u);
    ASSERT_EQ(swirls.size(), 168u);
    const char* textures[] = {"effect\\hero_011.tga", "effect\\hero_001.tga", "effect\\hero_021.tga",
                              "effect\\hero_002.tga", "effect\\hero_031.tga", "effect\\hero_003.tga"};
    for (size_t k = 0; k < layers.size(); ++k)
    {
        EXPECT_EQ(TextureName(*layers[k]), textures[k]);
        EXPECT_FLOAT_EQ(layers[k]->size, 30.0f);
    }
    // Heights by set and ring; tilts 80..100.
    for (size_t i = 0; i < swirls.size(); ++i)
    {
        const int ring = static_cast<int>(i / 21) % 4;
        const int set = static_cast<int>(i / 84);
        EXPECT_FLOAT_EQ(swirls[i]->scalar, static_cast<float>((set == 0 ? 48 : 28) - 5 * ring)) << i;
        EXPECT_GE(swirls[i]->iparam1, 80);
        EXPECT_LE(swirls[i]->iparam1, 100);
    }
    Tick(1);
    const int turned[] = {1, 1, 2, 2, 359, 359};
    for (size_t k = 0; k < layers.size(); ++k)
        EXPECT_EQ(static_cast<int>(layers[k]->angle), turned[k]) << k;

    // The script's words: size 42, turn 17, tilt step 18, alpha 19.
    ASSERT_TRUE(floor->SetParamByKey(42, 24.0));
    ASSERT_TRUE(floor->SetParamByKey(17, 90.0));
    ASSERT_TRUE(floor->SetParamByKey(18, 7.0));
    ASSERT_TRUE(floor->SetParamByKey(19, 180.0));
    floor->Reset();
    for (const CParticle* layer : layers)
    {
        EXPECT_FLOAT_EQ(layer->size, 24.0f);
        EXPECT_FLOAT_EQ(layer->angle, 90.0f);
        EXPECT_EQ(layer->alpha, 180);
        EXPECT_EQ(layer->destBlend, 7);
        EXPECT_EQ(layer->age, 0);
    }
    // The swirls keep their own state and ride on the new radius.
    EXPECT_EQ(swirls[0]->age, 1);
    Tick(1);
    const CParticle& inner = *swirls[3];
    // The spread is 36 after two ticks: a degree a segment.
    const int around = (3 + static_cast<int>(inner.angle)) % 360;
    EXPECT_NEAR(inner.corners[3].x, 24.0f * CosDeg(around), 1e-3f);
    EXPECT_NEAR(inner.corners[3].y, -48.0f, 1e-4f);
}

TEST_F(GroundRangeEffectTest, SwirlsGlowInA300TickCycleAndJoinTheirSegments)
{
    auto* floor = Launch<CMagicFloorEffect>(CMagicFloorEffect::kEffectId);
    ASSERT_NE(floor, nullptr);
    const CParticle& swirl = *floor->GetSwirls()[30];
    struct Case
    {
        int ticks; // in all so far
        int alpha;
    };
    // Dimmed to 50 and rising for 12 ticks, held to tick 100, then one less a tick.
    const std::vector<Case> cases = {{1, 51}, {12, 62}, {101, 62}, {102, 61}, {300, 0}, {301, 51}};
    int done = 0;
    for (const Case& c : cases)
    {
        Tick(c.ticks - done);
        done = c.ticks;
        EXPECT_EQ(swirl.alpha, c.alpha) << c.ticks;
    }
    const auto& swirls = floor->GetSwirls();
    for (size_t i = 1; i < 21; ++i)
        ExpectJoined(*swirls[i - 1], *swirls[i]);
}

TEST_F(GroundRangeEffectTest, ChainRingsOfTheSecondSixFadeInA600TickCycle)
{
    auto* chain = Launch<CMapChainEffect>(CMapChainEffect::kEffectId);
    ASSERT_NE(chain, nullptr);
    const auto& particles = chain->GetParticles();
    ASSERT_EQ(particles.size(), 1260u);
    const CParticle& steady = *particles[0];
    const CParticle& fading = *particles[6 * 21 + 4];
    EXPECT_EQ(fading.group, 6);
    EXPECT_EQ(fading.destBlend, 7);
    EXPECT_EQ(steady.destBlend, 6);
    EXPECT_EQ(particles[12 * 21]->iparam1, 50);
    struct Case
    {
        int ticks;
        int alpha;
    };
    const std::vector<Case> cases = {{1, 255}, {251, 255}, {252, 252}, {335, 3},
                                     {336, 0}, {600, 0},   {601, 3}};
    int done = 0;
    for (const Case& c : cases)
    {
        Tick(c.ticks - done);
        done = c.ticks;
        EXPECT_EQ(fading.alpha, c.alpha) << c.ticks;
        EXPECT_EQ(steady.alpha, 255) << c.ticks;
    }
    for (size_t i = 1; i < 21; ++i)
        ExpectJoined(*particles[i - 1], *particles[i]);
}

TEST_F(GroundRangeEffectTest, AChainSegmentStandsOnItsTiltedRing)
{
    env.longitude = 30.0f;
    auto* chain = Launch<CMapChainEffect>(CMapChainEffect::kEffectId);
    ASSERT_NE(chain, nullptr);
    ASSERT_TRUE(chain->SetParamByKey(16, 4.0));  // half width
    ASSERT_TRUE(chain->SetParamByKey(42, 20.0)); // radius
    ASSERT_TRUE(chain->SetParamByKey(19, 200.0));
    ASSERT_TRUE(chain->SetParamByKey(21, -5.0)); // height
    ASSERT_TRUE(chain->SetParamByKey(22, 0.0));  // no turn
    chain->Reset();
    Tick(1);
    // Tilt 25, ring 1 (start angle 60), segment 2: 60 + 2 * 3 degrees.
    const CParticle& p = *chain->GetParticles()[21 + 2];
    ASSERT_EQ(p.group, 1);
    const int a = 66;
    const float y = 20.0f * SinDeg(a) - 5.0f;
    EXPECT_NEAR(p.corners[1].x, 20.0f * SinDeg(25) * CosDeg(a) - 4.0f * CosDeg(25), 1e-4f);
    EXPECT_NEAR(p.corners[1].y, y, 1e-4f);
    EXPECT_NEAR(p.corners[3].z, 20.0f * CosDeg(25) * CosDeg(a) - 4.0f * SinDeg(25), 1e-4f);
    EXPECT_EQ(p.alpha, 200);
    // The turn undoes the camera's.
    const Vec3f ahead = p.transform.TransformPoint({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(ahead.x, std::cos(30.0f * 3.141592f / 180.0f), 1e-4f);
}

TEST_F(GroundRangeEffectTest, TheFirstSixChainRingsDrawAgainstInverseAlphaAndEveryRingTurnsADegreeATick)
{
    auto* chain = Launch<CMapChainEffect>(CMapChainEffect::kEffectId);
    ASSERT_NE(chain, nullptr);
    // Without script words a ring turns a degree a tick: after 30, the first segment of
    // ring 0 stands 14 sin 30 from its height of -14.
    Tick(30);
    EXPECT_NEAR(chain->GetParticles()[0]->corners[1].y, 14.0f * SinDeg(30) - 14.0f, 1e-4f);
    ASSERT_TRUE(chain->SetParamByKey(16, 10.0));
    ASSERT_TRUE(chain->SetParamByKey(42, 14.0));
    ASSERT_TRUE(chain->SetParamByKey(19, 255.0));
    ASSERT_TRUE(chain->SetParamByKey(22, 1.0));
    chain->Reset(); // every ring on blend 7
    Tick(1);
    int inverseAlpha = 0, inverseColour = 0;
    for (const RenderPrimitive* quad : QueuedPrimitives())
    {
        inverseAlpha += quad->destBlend == 6 ? 1 : 0;
        inverseColour += quad->destBlend == 7 ? 1 : 0;
    }
    // Five tilts of six rings, 20 drawn segments each (segment 0 only starts its band).
    EXPECT_EQ(inverseAlpha, 600);
    EXPECT_EQ(inverseColour, 600);
}

TEST_F(GroundRangeEffectTest, SwirlSegmentsShowTheirShareOfTheTextureAndSpreadToHalfATurn)
{
    auto* floor = Launch<CMagicFloorEffect>(CMagicFloorEffect::kEffectId);
    ASSERT_NE(floor, nullptr);
    ASSERT_TRUE(floor->SetParamByKey(42, 10.0));
    Tick(60);
    // The spread grows by 3 a tick from 30 and holds at 180: 9 degrees a segment.
    const CParticle& swirl = *floor->GetSwirls()[5];
    const int around = (5 * 9 + static_cast<int>(swirl.angle)) % 360;
    EXPECT_NEAR(swirl.corners[3].x, 10.0f * CosDeg(around), 1e-4f);
    EXPECT_NEAR(swirl.corners[3].z, 10.0f * SinDeg(around), 1e-4f);
    // Six floor layers show the whole texture; segment j of a swirl shows u from
    // (j - 1) / 21 to j / 21.
    int whole = 0, shares = 0;
    for (const RenderPrimitive* quad : QueuedPrimitives())
    {
        const float left = std::min(quad->vertices[0].u, quad->vertices[1].u);
        const float width = std::abs(quad->vertices[1].u - quad->vertices[0].u);
        if (std::abs(width - 1.0f) < 1e-5f && left == 0.0f)
            ++whole;
        else if (std::abs(width - 1.0f / 21.0f) < 1e-5f)
            ++shares;
    }
    EXPECT_EQ(whole, 6);
    EXPECT_EQ(shares, 160);
}

TEST_F(GroundRangeEffectTest, TheMagicFloorMatchesItsGolden)
{
    ServeTextures(effect_pictures::MagicFloorTexel);
    platform::Random::Seed(7);
    auto* floor = Launch<CMagicFloorEffect>(CMagicFloorEffect::kEffectId);
    ASSERT_NE(floor, nullptr);
    floor->m_cullDistance = 1000.0f;
    floor->SetParamByKey(42, 30.0);
    floor->SetParamByKey(17, 0.0);
    floor->SetParamByKey(18, 0.0);
    floor->SetParamByKey(19, 255.0);
    floor->Reset();
    ExpectGolden("magic_floor.png", 40, EffectTestView(420.0f, 20.0f, -0.5f));
}

} // namespace
