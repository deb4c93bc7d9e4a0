#include "effect/CSpriteParticle.h"
#include "effect/classes/particles/CScatterEffect.h"
#include "effect/classes/particles/CSmokeEffect.h"
#include "foundation/math/DegreeTables.h"
#include "tests/actor/ActorTestFiles.h"
#include "tests/effect/classes/EffectClassTest.h"

#include <set>

namespace
{

class PetalSmokeEffectTest : public EffectClassTest
{
protected:
    // Sprite files of the tests; they outlive the pools, whose particles hold them.
    ActorTestFiles files;
};

TEST_F(PetalSmokeEffectTest, PetalsFallFromAboveAndAreUnseenFromFrame84UntilTheEffectEndsAt300)
{
    files.WriteAt("이팩트\\sakura01", {4}); // the disk's names are UTF-8
    auto* petals = Launch<CScatterEffect>(CScatterEffect::kEffectId, 0, {5.0f, 0.0f, 5.0f});
    ASSERT_NE(petals, nullptr);
    EXPECT_EQ(petals->m_duration, 300);
    const auto& all = petals->GetPetals();
    ASSERT_EQ(all.size(), 50u);
    std::set<float> speeds;
    for (const CSpriteParticle* petal : all)
    {
        EXPECT_NE(petal->GetSprite(), nullptr);
        EXPECT_NE(petal->GetAction(), nullptr);
        EXPECT_EQ(petal->alpha, 250);
        EXPECT_EQ(petal->destBlend, 6);
        EXPECT_EQ(petal->renderFlags, 1);
        EXPECT_GE(petal->size, 22.0f / 70.0f);
        EXPECT_LE(petal->size, 27.0f / 70.0f);
        speeds.insert(petal->frameDelay);
    }
    EXPECT_EQ(speeds, (std::set<float>{2 * 0.15f, 3 * 0.15f, 4 * 0.15f}));

    Tick(1);
    const CSpriteParticle& first = *all[0];
    const int drift = first.iparam0;
    EXPECT_FLOAT_EQ(first.offset.y, first.frameDelay);
    EXPECT_FLOAT_EQ(first.offset.x, CosDeg(drift) * 0.2f);
    EXPECT_FLOAT_EQ(first.transform.m[3][1], first.frameDelay - 40.0f);
    EXPECT_EQ(first.alpha, 247);

    Tick(82); // 83 frames
    for (const CSpriteParticle* petal : all)
        EXPECT_EQ(petal->alpha, 1);
    Tick(1); // frame 83 done: unseen
    for (const CSpriteParticle* petal : all)
        EXPECT_EQ(petal->alpha, 0);
    petals->m_frameCounter = 299;
    EXPECT_TRUE(petals->IsAlive());
    petals->m_frameCounter = 300;
    EXPECT_FALSE(petals->IsAlive());
}

TEST_F(PetalSmokeEffectTest, SmokeShowsNothingBeforeFrame50ThenRisesAndIsRelaunchedEvery50Frames)
{
    files.WriteAt("이팩트\\굴뚝연기", {4});
    env.AddActor(20, {0.0f, 0.0f, 0.0f});
    auto* smoke = Launch<CSmokeEffect>(CSmokeEffect::kEffectId, 20);
    ASSERT_NE(smoke, nullptr);
    const auto& puffs = smoke->GetPuffs();
    ASSERT_EQ(puffs.size(), 4u);

    Tick(50); // frames 0..49: no puff has a picture yet
    for (const CSpriteParticle* puff : puffs)
    {
        EXPECT_EQ(puff->GetSprite(), nullptr);
        EXPECT_EQ(puff->age, 50);
    }
    EXPECT_EQ(smoke->GetVisibleCount(), 1);

    Tick(1); // frame 50: every puff launched
    for (const CSpriteParticle* puff : puffs)
    {
        EXPECT_NE(puff->GetSprite(), nullptr);
        EXPECT_FLOAT_EQ(puff->size, 1.5f);
        EXPECT_EQ(puff->alpha, 255);
        EXPECT_EQ(puff->age, 1);
        EXPECT_TRUE(puff->frameDelay > 0.29f && puff->frameDelay < 0.51f) << puff->frameDelay;
        EXPECT_FLOAT_EQ(puff->transform.m[3][1], -9.0f);
    }
    EXPECT_GE(smoke->GetVisibleCount(), 1);
    EXPECT_LE(smoke->GetVisibleCount(), 4);

    // The puffs rise (y falls) and turn; from age 35 they fade by 15 a frame.
    Tick(35);
    const CSpriteParticle& puff = *puffs[0];
    EXPECT_LT(puff.offset.y, -1.0f);
    EXPECT_FLOAT_EQ(puff.angle, 0.75f * 35.0f);
    EXPECT_EQ(puff.alpha, 240);
    Tick(14); // age 50 again: relaunched at the next frame
    EXPECT_EQ(puff.alpha, 30);
    Tick(1);
    EXPECT_EQ(puff.alpha, 255);
    EXPECT_EQ(puff.offset, Vec3f{});

    EXPECT_TRUE(smoke->IsAlive());
    env.world.DeleteActor(20);
    EXPECT_FALSE(smoke->IsAlive());
}

} // namespace
