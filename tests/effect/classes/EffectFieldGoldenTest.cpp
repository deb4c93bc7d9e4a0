// The effects as a map shows them: each drawn over a flat field of grass tiles made here,
// seen from above at a slant, and compared with its golden picture.
#include "actor/CGameActor.h"
#include "effect/CEffectMgr.h"
#include "effect/CEffectSkillHost.h"
#include "effect/classes/auras/CFriggSongEffect.h"
#include "effect/classes/auras/CRichsCoinEffect.h"
#include "effect/classes/auras/CStarEmperorEffect.h"
#include "effect/classes/ground/CMagicFloorEffect.h"
#include "effect/classes/ground/CNewCloudKillEffect.h"
#include "effect/classes/particles/CEmitterEffect.h"
#include "platform/time/Clock.h"
#include "tests/effect/classes/EffectClassTest.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace
{

class EffectFieldGoldenTest;

struct FieldCase
{
    const char* golden;
    // Serves the effect's pictures and starts it; false when it did not start.
    std::function<bool(EffectFieldGoldenTest&)> start;
    int ticks;
    // The camera: how far back from the origin, how far the origin shows below the middle
    // of the picture, and how far it looks down (radians).
    float back, down, tilt;
};

void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.golden; }

class EffectFieldGoldenTest : public EffectClassTest, public ::testing::WithParamInterface<FieldCase>
{
public:
    static constexpr int kOwner = 800;
    CEffectSkillHost host;
    using EffectClassTest::Launch;
    using EffectClassTest::ServeImages;
    using EffectClassTest::ServeTextures;
    FakeEffectEnvironment& Env() { return env; }
};

const FieldCase kFieldCases[] = {
    // The ground smoke a skill leaves: puffs rising from the grass.
    {"field_smoke.png",
     [](EffectFieldGoldenTest& t)
     {
         t.ServeImages(effect_pictures::Serve({{"smoke2.bmp", effect_pictures::SmokePuff()}}));
         auto* smoke = t.Launch<CEmitterEffect>(CEmitterEffect::kEffectId);
         if (!smoke)
             return false;
         smoke->m_red = 120;
         smoke->m_green = 110;
         smoke->m_blue = 60;
         return true;
     },
     240, 150.0f, 20.0f, 0.45f},
    // The magic floor lying on the grass, its layers turning.
    {"field_magic_floor.png",
     [](EffectFieldGoldenTest& t)
     {
         t.ServeTextures(effect_pictures::MagicFloorTexel);
         platform::Random::Seed(7);
         auto* floor = t.Launch<CMagicFloorEffect>(CMagicFloorEffect::kEffectId);
         if (!floor)
             return false;
         floor->m_cullDistance = 1000.0f;
         floor->SetParamByKey(42, 30.0);
         floor->SetParamByKey(17, 0.0);
         floor->SetParamByKey(18, 0.0);
         floor->SetParamByKey(19, 255.0);
         floor->Reset();
         return true;
     },
     40, 420.0f, 20.0f, 0.6f},
    // The ring of light rising from the grass around its owner, halfway up.
    {"field_frigg_ring.png",
     [](EffectFieldGoldenTest& t)
     {
         t.ServeImages(effect_pictures::Serve({{"effect\\ring_blue.tga", effect_pictures::RingBand()}}));
         t.Env().AddActor(EffectFieldGoldenTest::kOwner);
         auto* ring = t.Launch<CFriggSongEffect>(CFriggSongEffect::kEffectId, EffectFieldGoldenTest::kOwner);
         if (!ring)
             return false;
         ring->m_cullDistance = 1000.0f;
         return true;
     },
     60, 220.0f, 50.0f, 0.2f},
    // The poison cloud: its ring on the grass, the puffs, smoke and lightning over it.
    {"field_poison_cloud.png",
     [](EffectFieldGoldenTest& t)
     {
         t.ServeTextures(effect_pictures::PoisonCloudTexel);
         return t.Launch<CNewCloudKillEffect>(CNewCloudKillEffect::kEffectId) != nullptr;
     },
     12, 220.0f, 10.0f, 0.45f},
    // The star sphere growing out of the grass with its ring.
    {"field_star_sphere.png",
     [](EffectFieldGoldenTest& t)
     {
         t.ServeImages(effect_pictures::Serve(effect_pictures::StarSphere()));
         return t.Launch<CStarEmperorEffect>(CStarEmperorEffect::kGrowId) != nullptr;
     },
     10, 150.0f, 0.0f, 0.5f},
    // Seven coins (five shown and two glows) circling their owner over the grass.
    {"field_coins.png",
     [](EffectFieldGoldenTest& t)
     {
         t.ServeTextures(effect_pictures::CoinTexel);
         t.Env().AddActor(EffectFieldGoldenTest::kOwner);
         auto* coins = t.Launch<CRichsCoinEffect>(CRichsCoinEffect::kEffectId, EffectFieldGoldenTest::kOwner);
         if (!coins)
             return false;
         t.host.SetEffectIntParam(coins, 7);
         t.host.RestartEffect(coins);
         return true;
     },
     20, 90.0f, 12.0f, 0.5f},
};

TEST_P(EffectFieldGoldenTest, TheEffectOverAFlatFieldMatchesItsGolden)
{
    const FieldCase& c = GetParam();
    testsupport::ManualClock clock(0);
    ASSERT_TRUE(c.start(*this));
    ShowField();
    ExpectGolden(c.golden, c.ticks, EffectTestView(c.back, c.down, c.tilt));
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectFieldGoldenTest, ::testing::ValuesIn(kFieldCases));

} // namespace
