#include "effect/CEZ2STRParticle.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CMultiTexParticle.h"
#include "effect/CParticle.h"
#include "effect/CSpriteParticle.h"
#include "tests/effect/CEffectMemoryMgrAccess.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace
{

class EffectMemoryMgrTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(CEffectMemoryMgr::CreateInstance()); }
    void TearDown() override { CEffectMemoryMgr::DestroyInstance(); }
};

TEST_F(EffectMemoryMgrTest, ANewParticleTakesItsPoolIndexPositionAndFlags)
{
    CParticle* plain = AllocParticle(Vec3f{1, 2, 3}, 13);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->poolIndex, 0);
    EXPECT_FLOAT_EQ(plain->position.z, 3.0f);
    EXPECT_EQ(plain->renderFlags, 13);
    CSpriteParticle* sprite = AllocSpriteParticle(Vec3f{}, 5);
    CEZ2STRParticle* str = AllocEZ2STRParticle(Vec3f{}, 5);
    CMultiTexParticle* multi = AllocMultiTexParticle(Vec3f{}, 5);
    EXPECT_EQ(sprite->poolIndex, 1);
    EXPECT_EQ(str->poolIndex, 2);
    EXPECT_EQ(multi->poolIndex, 3);
    for (CParticle* p : {plain, static_cast<CParticle*>(sprite), static_cast<CParticle*>(str),
                         static_cast<CParticle*>(multi)})
        FreeParticle(p);
    for (int pool = 0; pool < CEffectMemoryMgr::POOL_COUNT; ++pool)
        EXPECT_EQ(TestAccess<CEffectMemoryMgr>::GetFreeCount(*g_effectMemoryMgr, pool), 1u) << pool;
}

TEST_F(EffectMemoryMgrTest, ParticlesComeBackFirstInFirstOutAndReset)
{
    CEZ2STRParticle* a = AllocEZ2STRParticle(Vec3f{}, 5);
    CEZ2STRParticle* b = AllocEZ2STRParticle(Vec3f{}, 5);
    a->loop = true;
    a->zoom = 3.0f;
    a->lifeSeconds = -1.0f;
    a->age = 40;
    b->alphaFactor = 0.0f;
    FreeParticle(a);
    FreeParticle(b);
    CEZ2STRParticle* first = AllocEZ2STRParticle(Vec3f{7, 0, 0}, 13);
    CEZ2STRParticle* second = AllocEZ2STRParticle(Vec3f{}, 5);
    EXPECT_EQ(first, a);
    EXPECT_EQ(second, b);
    EXPECT_FALSE(first->loop);
    EXPECT_FLOAT_EQ(first->zoom, 1.0f);
    EXPECT_FLOAT_EQ(first->lifeSeconds, 0.0f);
    EXPECT_EQ(first->age, 0);
    EXPECT_FLOAT_EQ(first->position.x, 7.0f);
    EXPECT_EQ(first->renderFlags, 13);
    EXPECT_FLOAT_EQ(second->alphaFactor, 1.0f);
    // A third comes new: the pools only grow.
    CEZ2STRParticle* third = AllocEZ2STRParticle(Vec3f{}, 5);
    EXPECT_NE(third, a);
    EXPECT_NE(third, b);
    for (CParticle* p : {static_cast<CParticle*>(first), static_cast<CParticle*>(second),
                         static_cast<CParticle*>(third)})
        FreeParticle(p);
}

TEST_F(EffectMemoryMgrTest, FreeParticleFollowsTheIndexNotTheCallersView)
{
    CParticle* asBase = AllocEZ2STRParticle(Vec3f{}, 5);
    FreeParticle(asBase);
    EXPECT_EQ(TestAccess<CEffectMemoryMgr>::GetFreeCount(*g_effectMemoryMgr, CEffectMemoryMgr::POOL_EZ2STR),
              1u);
    EXPECT_EQ(TestAccess<CEffectMemoryMgr>::GetFreeCount(*g_effectMemoryMgr, CEffectMemoryMgr::POOL_PARTICLE),
              0u);
    EXPECT_EQ(g_effectMemoryMgr->GetParticle(7), nullptr);
    FreeParticle(nullptr);
}

TEST_F(EffectMemoryMgrTest, ASecondManagerIsRefusedAndDestroyClearsTheGlobal)
{
    EXPECT_FALSE(CEffectMemoryMgr::CreateInstance());
    CEffectMemoryMgr* kept = g_effectMemoryMgr;
    EXPECT_NE(kept, nullptr);
    // Building the pools twice is an error in the order of the steps.
    testsupport::MessageBoxRecorder boxes;
    EXPECT_FALSE(g_effectMemoryMgr->CreatePools());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Input sequence is incorrect.");
    EXPECT_EQ(boxes.Boxes()[0].title, "CEffectMemoryMgr error");
    CEffectMemoryMgr::DestroyInstance();
    EXPECT_EQ(g_effectMemoryMgr, nullptr);
    // Without pools there is nothing to allocate, and a particle given back is deleted.
    EXPECT_EQ(AllocParticle(Vec3f{}, 5), nullptr);
    FreeParticle(new CEZ2STRParticle(Vec3f{}, 5));
    ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
}

} // namespace
