#include "effect/classes/auras/CPetitioEffect.h"
#include "effect/classes/auras/CRandomHitEffect.h"
#include "effect/classes/ground/CPneumaticusProcellaEffect.h"
#include "effect/classes/missiles/CSavageImpactEffect.h"
#include "effect/classes/missiles/CViolentQuakeEffect.h"
#include "tests/effect/classes/CRandomHitEffectAccess.h"
#include "tests/effect/classes/StrEffectClassTest.h"

#include <cmath>

namespace
{

class OwnerBurstEffectTest : public StrEffectClassTest
{
protected:
    static constexpr int kOwner = 1200;
    void SetUp() override
    {
        StrEffectClassTest::SetUp();
        env.AddActor(kOwner, {});
        TestAccess<CRandomHitEffect>::ResetCounter();
    }
    template <typename T> T* Start(int id, int colour = -1, int target = 0)
    {
        return StartOn<T>(kOwner, id, {}, colour, target);
    }
};

TEST_F(OwnerBurstEffectTest, SecondHitsTakeTheirRowsInTurnAcrossBothIds)
{
    AddStrClips({"4ig_secondfalth\\secondfalth_hit\\secondfalth_hit.str",
                 "4iq_secondjudgement\\secondjudgement\\secondjudgement.str"},
                6);
    struct Row
    {
        int id;
        Vec3f offset;
        float turn;
        int delay;
    };
    // Two rounds and the start of a third: the counter goes back to the first row after
    // the third, never past it.
    const Row rows[] = {{2080, {0, -7, 0}, 0, 0},    {2082, {4, -6, 0}, 320, 200}, {2080, {-4, -5, 0}, 40, 400},
                        {2082, {0, -7, 0}, 0, 0},    {2080, {4, -6, 0}, 320, 200}, {2082, {-4, -5, 0}, 40, 400},
                        {2080, {0, -7, 0}, 0, 0}};
    int n = 0;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(n++);
        auto* hit = Start<CRandomHitEffect>(row.id);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->GetParticle()->offset, row.offset);
        EXPECT_FLOAT_EQ(hit->GetParticle()->rotation, row.turn);
        EXPECT_EQ(hit->GetParticle()->startDelay, row.delay);
        StopOn(kOwner, row.id);
    }
    // Two steps a tick: a 6-update clip (row 0, no delay) ends on the 4th tick.
    TestAccess<CRandomHitEffect>::ResetCounter();
    auto* hit = Start<CRandomHitEffect>(2080);
    Tick(3);
    EXPECT_TRUE(hit->IsAlive());
    Tick(1);
    EXPECT_FALSE(hit->IsAlive());
}

TEST_F(OwnerBurstEffectTest, TheProcellaMarkIsSizedByLevelAndFortyBurstsFollowInTime)
{
    struct Case
    {
        int level;
        float scale;
    };
    for (const Case c : {Case{-1, 1.0f}, Case{2, 0.6f}, Case{5, 0.8f}, Case{8, 1.0f}, Case{10, 1.2f}})
    {
        auto* storm = Start<CPneumaticusProcellaEffect>(1957, c.level);
        ASSERT_NE(storm, nullptr);
        EXPECT_FLOAT_EQ(storm->GetMark()->zoom, c.scale) << c.level;
        EXPECT_TRUE(storm->GetMark()->loop);
        ASSERT_EQ(storm->GetBursts().size(), 40u);
        const float spread = c.scale + 0.6f;
        for (size_t i = 0; i < 40; ++i)
        {
            const CEZ2STRParticle* burst = storm->GetBursts()[i];
            const int base = static_cast<int>(i / 10) * 2000 + static_cast<int>(i) * 100;
            EXPECT_GE(burst->startDelay, base);
            EXPECT_LT(burst->startDelay, base + 200);
            EXPECT_LE(std::fabs(burst->offset.x), 12.0f * spread + 1e-4f);
            EXPECT_FLOAT_EQ(burst->offset.y, -25.0f);
        }
        EXPECT_LE(storm->GetBursts().back()->startDelay, 10099);
        StopOn(kOwner, 1957);
    }
}

TEST_F(OwnerBurstEffectTest, PetitioSoundsAndQuakesAndEndsWithItsLayers)
{
    AddStrClips({"petitio\\petitio_bottom\\petitio_bottom.str", "petitio\\petitio\\petitio.str"}, 8);
    auto* petitio = Start<CPetitioEffect>(1911);
    ASSERT_NE(petitio, nullptr);
    Tick(7);
    EXPECT_EQ(env.sounds.size(), 1u);
    EXPECT_EQ(env.quakes, std::vector<int>{0});
    EXPECT_EQ(petitio->GetParticles()[1]->position, (Vec3f{0.0f, -12.0f, 0.0f}));
    Tick(1);
    EXPECT_TRUE(petitio->IsAlive());
    Tick(1);
    EXPECT_FALSE(petitio->IsAlive());
}

TEST_F(OwnerBurstEffectTest, AQuakeOfAnotherIdHasNothingToPlay)
{
    AddStrClip("violentquake\\violentquake\\violentquake_01.str", 4);
    AddStrClip("violentquake\\violentquake\\violentquake_02.str", 4);
    AddStrClip("violentquake\\violentquake\\violentquake_03.str", 4);
    auto* quake = Start<CViolentQuakeEffect>(1760);
    ASSERT_EQ(quake->GetParticles().size(), 1u);
    Tick(1);
    // 8 units up in the camera's space (an unturned camera).
    EXPECT_EQ(quake->GetParticles()[0]->position, (Vec3f{0.0f, -8.0f, 0.0f}));
    auto* bloom = Start<CViolentQuakeEffect>(1798);
    ASSERT_EQ(bloom->GetParticles().size(), 2u);
    EXPECT_EQ(bloom->GetParticles()[0]->renderFlags, 13);
    CViolentQuakeEffect other;
    other.m_effectId = 1761;
    other.Init();
    EXPECT_TRUE(other.GetParticles().empty());
    EXPECT_FALSE(other.IsAlive());
}

TEST_F(OwnerBurstEffectTest, TheSavageImpactTurnsTowardItsTarget)
{
    env.view.MakeTranslate(0.0f, 0.0f, 100.0f);
    env.AddActor(kOwner + 1, {0.0f, -20.0f, 0.0f});
    auto* impact = Start<CSavageImpactEffect>(1837, -1, kOwner + 1);
    ASSERT_NE(impact, nullptr);
    // The target straight above on the screen: the source lies lower.
    EXPECT_NEAR(impact->GetParticle()->rotation, 270.0f, 1e-3f);
    StopOn(kOwner, 1837);
    auto* onItself = Start<CSavageImpactEffect>(1837, -1, kOwner);
    EXPECT_FLOAT_EQ(onItself->GetParticle()->rotation, 0.0f);
}

} // namespace
