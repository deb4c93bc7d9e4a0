#include "effect/CEffectMgr.h"
#include "effect/CParticle.h"
#include "effect/classes/ground/CNewCloudKillEffect.h"
#include "platform/time/Clock.h"
#include "tests/effect/classes/EffectClassTest.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class PoisonCloudEffectTest : public EffectClassTest
{
protected:
    CNewCloudKillEffect* LaunchCloud(Vec3f at = {})
    {
        return Launch<CNewCloudKillEffect>(CNewCloudKillEffect::kEffectId, 0, at);
    }
};

TEST_F(PoisonCloudEffectTest, TheCloudIsARingPuffsSmokeALightningAndDriftOnTheirTextures)
{
    testsupport::ManualClock clock(100);
    auto* cloud = LaunchCloud({30.0f, 0.0f, 40.0f});
    ASSERT_NE(cloud, nullptr);
    ASSERT_EQ(cloud->GetRing().size(), 1u);
    ASSERT_EQ(cloud->GetPuffs().size(), 100u);
    ASSERT_EQ(cloud->GetSmoke().size(), 30u);
    ASSERT_EQ(cloud->GetLightning().size(), 1u);
    ASSERT_EQ(cloud->GetDrift().size(), 30u);
    EXPECT_EQ(TextureName(*cloud->GetRing()[0]), "effect\\new_cloud_kill\\ef_cloud_circle.tga");
    EXPECT_EQ(TextureName(*cloud->GetLightning()[0]), "effect\\new_cloud_kill\\ef_comm_lightning_cloud.tga");
    for (const auto* group : {&cloud->GetPuffs(), &cloud->GetSmoke(), &cloud->GetDrift()})
        EXPECT_EQ(TextureName(*group->back()), "effect\\new_cloud_kill\\ef_cloud_kill.tga");
    // The seeding ranges of every group.
    for (const CParticle* p : cloud->GetPuffs())
    {
        EXPECT_NEAR(p->offset.x * p->offset.x + p->offset.z * p->offset.z, 324.0f, 0.5f);
        EXPECT_GE(p->size, 2.0f);
        EXPECT_LE(p->size, 5.0f);
        EXPECT_LE(p->variantByte, 1);
    }
    for (const CParticle* p : cloud->GetSmoke())
    {
        EXPECT_GE(p->iparam0, 50);
        EXPECT_LE(p->iparam0, 200);
        EXPECT_LE(p->age, 0);
        EXPECT_GE(p->age, -70);
        EXPECT_FLOAT_EQ(p->offset.y, -0.5f * p->size);
    }
    for (const CParticle* p : cloud->GetDrift())
    {
        EXPECT_GE(p->iparam0, 150);
        EXPECT_LT(p->iparam0, 200);
        EXPECT_GE(p->age, -79);
    }
    EXPECT_EQ(cloud->GetLightning()[0]->iparam1, 50);
    EXPECT_FLOAT_EQ(cloud->GetLightning()[0]->depthBias, 0.035f);
    // Puffs rise from the effect's position.
    Tick(1);
    const CParticle& puff = *cloud->GetPuffs()[0];
    EXPECT_EQ(puff.alpha, 252);
    EXPECT_EQ(puff.position, (Vec3f{30.0f, 0.0f, 40.0f} + puff.offset));
    EXPECT_LT(puff.offset.y, 0.0f);
}

TEST_F(PoisonCloudEffectTest, TheRingShowsSixtyTicksAndComesBackAfterFiveSeconds)
{
    testsupport::ManualClock clock(1000);
    auto* cloud = LaunchCloud();
    ASSERT_NE(cloud, nullptr);
    const CParticle& ring = *cloud->GetRing()[0];
    Tick(1);
    EXPECT_EQ(ring.alpha, 255);
    EXPECT_EQ(ring.phaseByte, 0);
    Tick(59);
    EXPECT_EQ(ring.alpha, 4); // int(1 x 4.25), its last shown tick
    EXPECT_EQ(ring.phaseByte, 0);
    Tick(1);
    EXPECT_EQ(ring.phaseByte, 1);
    // Exactly five seconds on does not restart it; one millisecond more does.
    clock.Set(6000);
    Tick(1);
    EXPECT_EQ(ring.phaseByte, 1);
    clock.Set(6001);
    Tick(1);
    EXPECT_EQ(ring.phaseByte, 0);
    EXPECT_EQ(ring.alpha, 255);
    EXPECT_FLOAT_EQ(ring.angle, 1.0f);
}

TEST_F(PoisonCloudEffectTest, PuffsFadeWithinEightyFiveTicksAndAreSeededAgainTogether)
{
    testsupport::ManualClock clock(0);
    auto* cloud = LaunchCloud();
    ASSERT_NE(cloud, nullptr);
    const auto& puffs = cloud->GetPuffs();
    Tick(84);
    EXPECT_EQ(puffs[0]->alpha, 3);
    EXPECT_EQ(puffs[0]->phaseByte, 0);
    Tick(1);
    for (const CParticle* p : puffs)
    {
        EXPECT_EQ(p->alpha, 0);
        EXPECT_EQ(p->phaseByte, 1);
    }
    clock.Set(5001);
    Tick(1);
    for (const CParticle* p : puffs)
    {
        EXPECT_EQ(p->alpha, 252);
        EXPECT_EQ(p->phaseByte, 0);
    }
}

TEST_F(PoisonCloudEffectTest, SmokeAndDriftFadeInAndOutOnTheirOwnCycles)
{
    testsupport::ManualClock clock(0);
    auto* cloud = LaunchCloud();
    ASSERT_NE(cloud, nullptr);
    struct Case
    {
        const char* group;
        CParticle* particle;
        int target;
        int delay;
        int riseTicks;
        int fallTicks;
    };
    const std::vector<Case> cases = {
        {"smoke", cloud->GetSmoke()[0], 50, 0, 25, 50},
        {"drift", cloud->GetDrift()[0], 150, 4, 30, 75},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.group);
        CParticle& p = *c.particle;
        p.iparam0 = c.target;
        p.age = -c.delay;
        p.alpha = 0;
        p.phaseByte = 0;
        const float startSize = p.size;
        for (int tick = 0; tick < c.delay; ++tick)
        {
            Tick(1);
            EXPECT_EQ(p.alpha, 0);
        }
        Tick(c.riseTicks - 1);
        EXPECT_LT(p.alpha, c.target);
        Tick(1);
        EXPECT_EQ(p.alpha, c.target);
        EXPECT_EQ(p.phaseByte, 1);
        Tick(c.fallTicks - 1);
        EXPECT_GT(p.alpha, 0);
        EXPECT_LT(p.size, startSize / 2.0f); // shrunk while fading
        // The fading tick that reaches 0 seeds the particle again.
        Tick(1);
        EXPECT_EQ(p.alpha, 0);
        EXPECT_EQ(p.phaseByte, 0);
        EXPECT_EQ(p.age, 0);
        EXPECT_GE(p.iparam0, 50);
    }
}

TEST_F(PoisonCloudEffectTest, TheLightningFlashesAtOnceAndAgainAfterItsLife)
{
    testsupport::ManualClock clock(0);
    env.longitude = 90.0f;
    auto* cloud = LaunchCloud({40.0f, 0.0f, 40.0f});
    ASSERT_NE(cloud, nullptr);
    const CParticle& flash = *cloud->GetLightning()[0];
    const Vec3f offset = flash.offset;
    std::vector<int> alphas;
    for (int tick = 0; tick < 11; ++tick)
    {
        Tick(1);
        alphas.push_back(flash.alpha);
    }
    EXPECT_EQ(alphas, (std::vector<int>{225, 200, 175, 150, 125, 100, 75, 50, 25, 0, 0}));
    // Turned about the vertical by the camera's longitude, so it keeps its place on screen.
    EXPECT_NEAR(flash.position.x, 40.0f + offset.z, 1e-3f);
    EXPECT_NEAR(flash.position.z, 40.0f - offset.x, 1e-3f);
    EXPECT_FLOAT_EQ(flash.position.y, -10.0f);
    Tick(39);
    EXPECT_EQ(flash.phaseByte, 0);
    EXPECT_EQ(flash.age, 50);
    Tick(1); // age 50 reached: a new flash with a life of 10 .. 59 ticks
    EXPECT_EQ(flash.phaseByte, 10);
    EXPECT_GE(flash.iparam1, 10);
    EXPECT_LT(flash.iparam1, 60);
    Tick(1);
    EXPECT_EQ(flash.alpha, 225);
}

TEST_F(PoisonCloudEffectTest, ThePoisonCloudDrawsItsGroupsOverAFlatPatch)
{
    testsupport::ManualClock clock(0);
    ServeTextures(effect_pictures::PoisonCloudTexel);
    ASSERT_NE(LaunchCloud(), nullptr);
    ExpectGolden("poison_cloud.png", 12, EffectTestView(220.0f, -5.0f, -0.25f));
}

} // namespace
