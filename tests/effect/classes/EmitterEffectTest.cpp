#include "3dlib/CTexMgr.h"
#include "effect/CEffectMemoryMgr.h"
#include "effect/CEffectMgr.h"
#include "effect/CEffectSkillHost.h"
#include "effect/CParticle.h"
#include "effect/classes/particles/CEmitterEffect.h"
#include "platform/text/Random.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/effect/CEffectMemoryMgrAccess.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/effect/classes/EffectPictures.h"
#include "tests/support/GoldenFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace
{

class EmitterEffectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env.RunLua("function IsForceRenderEffect(id) return false end\n"
                   "function GetTableSizeForC(name) return 0 end\n");
        ASSERT_TRUE(CEffectMemoryMgr::CreateInstance());
        ASSERT_TRUE(CEffectMgr::CreateInstance());
        platform::Random::Seed(11);
    }
    void TearDown() override
    {
        CEffectMgr::DestroyInstance();
        CEffectMemoryMgr::DestroyInstance();
    }

    CEmitterEffect* Launch(Vec3f at = {})
    {
        SEffectLaunchInfo info;
        info.effectId = CEmitterEffect::kEffectId;
        info.x = at.x;
        info.y = at.y;
        info.z = at.z;
        return dynamic_cast<CEmitterEffect*>(g_effectMgr->LaunchEffect(info));
    }
    static void Tick(int ticks)
    {
        for (int i = 0; i < ticks; ++i)
            g_effectMgr->ProcessAll();
    }

    FakeEffectEnvironment env;
};

TEST_F(EmitterEffectTest, TheDefaultRecordStartsParticlesInsideItsRanges)
{
    CEmitterEffect* emitter = Launch();
    ASSERT_NE(emitter, nullptr);
    EXPECT_STREQ(emitter->GetClassName(), "CEmitterEffect");
    ASSERT_EQ(emitter->GetParticles().size(), 40u);
    struct Range
    {
        const char* what;
        float (*get)(const CParticle&);
        float low, high;
    };
    const std::vector<Range> ranges = {
        {"velocity x", [](const CParticle& p) { return p.velocity.x; }, -2.0f, 2.0f},
        {"velocity y", [](const CParticle& p) { return p.velocity.y; }, 2.0f, 5.0f},
        {"velocity z", [](const CParticle& p) { return p.velocity.z; }, -2.0f, 2.0f},
        {"offset x", [](const CParticle& p) { return p.offset.x; }, 1.0f, 3.0f},
        {"offset y", [](const CParticle& p) { return p.offset.y; }, -12.0f, -8.0f},
        {"offset z", [](const CParticle& p) { return p.offset.z; }, 1.0f, 3.0f},
        {"size", [](const CParticle& p) { return p.size; }, 3.0f, 8.0f},
        {"life", [](const CParticle& p) { return p.lifeSeconds; }, 5.0f, 10.0f},
    };
    // Many restarts of the same particles cover the ranges.
    std::vector<float> low(ranges.size(), 1e9f), high(ranges.size(), -1e9f);
    for (int round = 0; round < 60; ++round)
    {
        emitter->Reset();
        for (const CParticle* particle : emitter->GetParticles())
            for (size_t i = 0; i < ranges.size(); ++i)
            {
                low[i] = std::min(low[i], ranges[i].get(*particle));
                high[i] = std::max(high[i], ranges[i].get(*particle));
            }
    }
    for (size_t i = 0; i < ranges.size(); ++i)
    {
        SCOPED_TRACE(ranges[i].what);
        EXPECT_NEAR(low[i], ranges[i].low, 1e-4f);
        EXPECT_NEAR(high[i], ranges[i].high, 1e-4f);
    }
    const CParticle& first = *emitter->GetParticles()[0];
    EXPECT_EQ(first.alpha, 0);
    EXPECT_EQ(first.srcBlend, 5);
    EXPECT_EQ(first.destBlend, 2);
    EXPECT_EQ(first.renderFlags, CParticle::kFlagsEffect);
}

TEST_F(EmitterEffectTest, EmissionFollowsTheRateWithTheRemainderCarried)
{
    struct Case
    {
        float rate;
        int ticks;
        int low, high; // the float sums may carry the last one over
    };
    // 20 a second is a third of a particle a tick; 90 a second one and a half.
    const std::vector<Case> cases = {{20.0f, 30, 9, 10}, {0.0f, 30, 0, 0}, {90.0f, 10, 14, 15}, {60.0f, 10, 10, 10}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rate);
        CEmitterEffect* emitter = Launch();
        emitter->m_rateMin = emitter->m_rateMax = c.rate;
        int emitted = 0;
        for (int i = 0; i < c.ticks; ++i)
            emitted += emitter->ComputeEmitCount();
        EXPECT_GE(emitted, c.low);
        EXPECT_LE(emitted, c.high);
        g_effectMgr->KillEffect(emitter, true);
        g_effectMgr->FlushDeletedEffects();
    }
    // Running, a rate of 20 has about one particle in the air for every three ticks.
    CEmitterEffect* emitter = Launch();
    emitter->m_rateMin = emitter->m_rateMax = 20.0f;
    Tick(30);
    EXPECT_GE(emitter->GetActiveCount(), 9);
    EXPECT_LE(emitter->GetActiveCount(), 10);
}

TEST_F(EmitterEffectTest, ParticlesFadeInByFourAndOutByFiveAndThenRest)
{
    CEmitterEffect* emitter = Launch();
    emitter->m_rateMin = emitter->m_rateMax = 60.0f; // one a tick
    emitter->m_lifeMin = emitter->m_lifeMax = 2.0f;  // 120 ticks
    emitter->SetParticleCount(1);
    CParticle* particle = emitter->GetParticles()[0];
    Tick(1);
    EXPECT_EQ(particle->alpha, 4);
    Tick(9);
    EXPECT_EQ(particle->alpha, 40);
    Tick(51); // up to age 60, a full second before the end
    EXPECT_EQ(particle->alpha, 244);
    Tick(1);
    EXPECT_EQ(particle->alpha, 239);
    Tick(58); // age 120: faded out
    EXPECT_EQ(particle->alpha, 0);
    EXPECT_TRUE(emitter->IsActive(particle));
    Tick(1); // expired (that tick's emission found no free particle)
    EXPECT_FALSE(emitter->IsActive(particle));
    Tick(1);
    EXPECT_TRUE(emitter->IsActive(particle));
    EXPECT_EQ(particle->age, 1);
}

TEST_F(EmitterEffectTest, EndlessAndPersistentParticlesNeverExpire)
{
    CEmitterEffect* endless = Launch();
    endless->m_lifeMin = endless->m_lifeMax = 0.0f;
    endless->m_rateMin = endless->m_rateMax = 2400.0f; // every particle at once
    Tick(1);
    endless->m_rateMin = endless->m_rateMax = 0.0f;
    Tick(400);
    EXPECT_EQ(endless->GetActiveCount(), 40);

    // A fixed cloud: no rate, persistent, Reset marks all active at alpha 0.
    CEmitterEffect* cloud = Launch();
    cloud->m_rateMin = cloud->m_rateMax = 0.0f;
    cloud->m_persistentParticles = true;
    cloud->m_alpha = 90;
    Tick(5);
    EXPECT_EQ(cloud->GetActiveCount(), 0);
    cloud->Reset();
    EXPECT_EQ(cloud->GetActiveCount(), 40);
    Tick(700); // past any life of the default record
    EXPECT_EQ(cloud->GetActiveCount(), 40);
    EXPECT_EQ(cloud->GetParticles()[0]->alpha, 0);
    // Emitted persistent particles start at the record's alpha and keep it.
    CEmitterEffect* emitted = Launch();
    emitted->m_persistentParticles = true;
    emitted->m_alpha = 90;
    emitted->m_rateMin = emitted->m_rateMax = 60.0f;
    Tick(3);
    EXPECT_EQ(emitted->GetParticles()[0]->alpha, 90);
}

TEST_F(EmitterEffectTest, AChangedRecordThenResetRestartsTheRunningEmitter)
{
    CEmitterEffect* emitter = Launch({10.0f, 0.0f, 10.0f});
    Tick(20);
    emitter->m_velocityMin = emitter->m_velocityMax = {0.0f, -3.0f, 0.0f};
    emitter->m_spread = {0.0f, 0.0f, 0.0f};
    emitter->m_sizeMin = emitter->m_sizeMax = 12.0f;
    emitter->m_textureName = "other.bmp";
    emitter->Reset();
    for (const CParticle* particle : emitter->GetParticles())
    {
        EXPECT_FLOAT_EQ(particle->velocity.y, -3.0f);
        EXPECT_FLOAT_EQ(particle->offset.y, -10.0f);
        EXPECT_FLOAT_EQ(particle->size, 12.0f);
        EXPECT_EQ(particle->age, 0);
        EXPECT_FLOAT_EQ(particle->position.x, 10.0f);
    }
    // The next move: offset by velocity x scalar / 60, then the acceleration.
    emitter->m_rateMin = emitter->m_rateMax = 60.0f;
    Tick(1);
    const CParticle& moved = *emitter->GetParticles()[0];
    EXPECT_NEAR(moved.offset.y, -10.0f - 3.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(moved.velocity.y, -3.0f - 2.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(moved.position.y, -10.0f - 3.0f / 60.0f, 1e-5f);
}

TEST_F(EmitterEffectTest, CountAndSpeedChangesReachEveryParticle)
{
    CEmitterEffect* emitter = Launch();
    const size_t freeBefore =
        TestAccess<CEffectMemoryMgr>::GetFreeCount(*g_effectMemoryMgr, CEffectMemoryMgr::POOL_PARTICLE);
    const CParticle* first = emitter->GetParticles()[0];
    emitter->SetParticleCount(40);
    EXPECT_EQ(emitter->GetParticles()[0], first);
    emitter->SetParticleCount(12);
    EXPECT_EQ(emitter->GetParticles().size(), 12u);
    // The 40 went back to the pool; 12 of them came out again.
    EXPECT_EQ(TestAccess<CEffectMemoryMgr>::GetFreeCount(*g_effectMemoryMgr, CEffectMemoryMgr::POOL_PARTICLE),
              freeBefore + 28);
    emitter->SetSpeedScale(3.0f);
    for (const CParticle* particle : emitter->GetParticles())
        EXPECT_FLOAT_EQ(particle->scalar, 3.0f);
}

TEST_F(EmitterEffectTest, WalkingAwayStopsEmissionAndCullsOnlyOnceTheAirIsEmpty)
{
    CEmitterEffect* emitter = Launch();
    emitter->m_rateMin = emitter->m_rateMax = 60.0f;
    emitter->m_lifeMin = emitter->m_lifeMax = 1.0f;
    Tick(10);
    const int flying = emitter->GetActiveCount();
    EXPECT_EQ(flying, 10);
    emitter->m_position = {200.0f, 0.0f, 0.0f};
    Tick(1);
    EXPECT_TRUE(emitter->m_isOutOfRange);
    EXPECT_FALSE(emitter->m_culled);
    EXPECT_LE(emitter->GetActiveCount(), flying);
    Tick(60);
    EXPECT_EQ(emitter->GetActiveCount(), 0);
    Tick(1);
    EXPECT_TRUE(emitter->m_culled);
    const int frozenAt = emitter->m_frameCounter;
    Tick(5);
    EXPECT_EQ(emitter->m_frameCounter, frozenAt);
    emitter->m_position = {};
    Tick(2);
    EXPECT_FALSE(emitter->m_culled);
    EXPECT_GT(emitter->GetActiveCount(), 0);
}

TEST_F(EmitterEffectTest, TheGroundSmokeRecordRunsItsFramesAndEndsAfterThem)
{
    CEmitterEffect* emitter = Launch();
    CEffectSkillHost host;
    host.SetGroundSmokeRecord(emitter);
    host.SetEffectIntParam(emitter, 1250);
    EXPECT_EQ(emitter->GetParticles().size(), 30u);
    EXPECT_FLOAT_EQ(emitter->GetParticles()[0]->scalar, 3.0f);
    EXPECT_EQ(emitter->m_blue, 100);
    EXPECT_FLOAT_EQ(emitter->m_acceleration.y, -7.5f);
    EXPECT_EQ(emitter->m_maxFrames, 1250);
    emitter->m_frameCounter = 1250;
    EXPECT_TRUE(emitter->IsAlive()); // the frame of the limit still runs
    emitter->m_frameCounter = 1251;
    EXPECT_FALSE(emitter->IsAlive());
    // Other effects take no frame limit from the setter.
    CEffect plain(5);
    host.SetEffectIntParam(&plain, 1250);
    host.SetGroundSmokeRecord(&plain);
}

TEST_F(EmitterEffectTest, SmokeRisesAsSoftPuffsInItsGolden)
{
    g_texMgr.SetImageSource(effect_pictures::Serve({{"smoke2.bmp", effect_pictures::SmokePuff()}}));
    {
        RenderRig rig(2, 160, 120);
        ASSERT_EQ(rig.result, 0);
        env.view.MakeTranslate(0.0f, 5.0f, 150.0f);
        CEmitterEffect* smoke = Launch();
        smoke->m_red = 120;
        smoke->m_green = 110;
        smoke->m_blue = 60;
        CRenderer& r = *rig.renderer;
        for (int frame = 0; frame < 240; ++frame)
        {
            g_effectMgr->ProcessAll();
            r.SetBackgroundColor(0xFF203040);
            r.ClearBackground();
            g_effectMgr->RenderAll();
            ASSERT_TRUE(r.DrawScene());
            r.Flip(false);
        }
        ExpectMatchesGolden(rig.window, (std::filesystem::path(__FILE__).parent_path().parent_path() / "golden" /
                                         "emitter_smoke.png")
                                            .string());
        CEffectMgr::DestroyInstance();
    }
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource({});
}

} // namespace
