#include "effect/CSpriteParticle.h"
#include "effect/EffectHooks.h"
#include "effect/classes/ground/CCloudKillEffect.h"
#include "effect/classes/particles/CCloud.h"
#include "foundation/math/DegreeTables.h"
#include "tests/effect/classes/EffectClassTest.h"
#include "world/WorldHooks.h"

#include <algorithm>
#include <vector>

namespace
{

using CloudEffectTest = EffectClassTest;

TEST_F(CloudEffectTest, APoisonCloudStartsOneRisingPuffAndAGroundFieldThatFadeInAndOut)
{
    platform::Random::Seed(5);
    auto* cloud = Launch<CCloudKillEffect>(CCloudKillEffect::kEffectId, 0, {10.0f, 0.0f, 20.0f});
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->m_duration, 9999);
    EXPECT_TRUE(cloud->GetRisingPuffs().empty());
    Tick(1);
    ASSERT_EQ(cloud->GetRisingPuffs().size(), 1u);
    ASSERT_EQ(cloud->GetGroundPuffs().size(), 36u);

    // The draws of the first tick: a discarded turn and the speed of the rising puff, then
    // for each ground puff its direction, distance, speed and size.
    platform::Random::Seed(5);
    platform::Random::Next();
    const float risingSpeed = static_cast<float>(platform::Random::Next() % 20 + 20) / 80.0f;
    const int direction = platform::Random::Next() % 360;
    const int distance = platform::Random::Next() % 6 + 2;
    const float groundSpeed = static_cast<float>(platform::Random::Next() % 30 + 30) / 100.0f;
    const float groundSize = static_cast<float>(platform::Random::Next() % 50 + 40) / 170.0f;

    const CSpriteParticle& rising = *cloud->GetRisingPuffs().front();
    const float risen = risingSpeed + risingSpeed / 10.0f * -0.5f;
    EXPECT_NEAR(rising.position.y, -risen, 1e-5f); // up is negative y
    EXPECT_FLOAT_EQ(rising.position.x, 10.0f);
    EXPECT_FLOAT_EQ(rising.size, 0.8f);
    EXPECT_FLOAT_EQ(rising.angle, 3.0f);
    const CSpriteParticle& ground = *cloud->GetGroundPuffs().front();
    EXPECT_NEAR(ground.offset2.x, static_cast<float>(distance) * SinDeg(direction) - 10.0f, 1e-4f);
    EXPECT_NEAR(ground.offset2.z, static_cast<float>(distance) * CosDeg(direction) - 10.0f, 1e-4f);
    EXPECT_NEAR(ground.position.y, -(groundSpeed + groundSpeed / 40.0f * -0.5f), 1e-5f);
    EXPECT_FLOAT_EQ(ground.size, groundSize);
    EXPECT_EQ(ground.alpha, 25);
    const CSpriteParticle& lastGround = *cloud->GetGroundPuffs().back();
    EXPECT_NEAR(lastGround.position.x - lastGround.offset2.x, 10.0f, 1e-4f);
    EXPECT_GT(lastGround.offset2.z, 10.0f - 8.0f);

    // The rising puff gains 25.4 a tick up to 254, halves away over its last two ticks and
    // is gone after ten.
    std::vector<int> alphas{rising.alpha};
    for (int tick = 1; tick < 10; ++tick)
    {
        Tick(1);
        alphas.push_back(rising.alpha);
        // A new ground field every 9 ticks.
        ASSERT_EQ(cloud->GetGroundPuffs().size(), tick < 9 ? 36u : 72u) << tick;
    }
    EXPECT_EQ(alphas, (std::vector<int>{95, 120, 145, 170, 195, 220, 245, 254, 127, 0}));
    EXPECT_EQ(cloud->GetRisingPuffs().front(), &rising);
    Tick(1);
    EXPECT_NE(cloud->GetRisingPuffs().front(), &rising);
    // Puffs every 5 ticks, each living 10: two at a time.
    EXPECT_EQ(cloud->GetRisingPuffs().size(), 2u);
}

TEST_F(CloudEffectTest, APoisonCloudWhoseUnitIsGoneStopsPuffingAndEndsFiftyTicksLater)
{
    env.AddActor(7, {0.0f, 0.0f, 0.0f});
    auto* cloud = Launch<CCloudKillEffect>(CCloudKillEffect::kEffectId, 7);
    ASSERT_NE(cloud, nullptr);
    Tick(100);
    EXPECT_TRUE(cloud->IsSpawning());
    env.world.DeleteActor(7);
    Tick(1); // tick 100: its puff starts, then the loss is seen
    EXPECT_FALSE(cloud->IsSpawning());
    EXPECT_EQ(cloud->m_duration, 150);
    ASSERT_FALSE(cloud->GetRisingPuffs().empty());
    EXPECT_EQ(cloud->GetRisingPuffs().back()->age, 1);
    Tick(48); // through tick 148: the puffs run out and no new one starts
    EXPECT_TRUE(cloud->GetRisingPuffs().empty());
    EXPECT_TRUE(cloud->GetGroundPuffs().empty());
    EXPECT_TRUE(cloud->IsAlive());
    EXPECT_EQ(g_effectMgr->FindEffect(7, CCloudKillEffect::kEffectId), cloud);
    Tick(2);
    EXPECT_EQ(g_effectMgr->FindEffect(7, CCloudKillEffect::kEffectId), nullptr);
}

TEST_F(CloudEffectTest, AGroundPuffFadesInToTheCapAndOutOverItsLastEightTicks)
{
    auto* cloud = Launch<CCloudKillEffect>(CCloudKillEffect::kEffectId, 0);
    ASSERT_NE(cloud, nullptr);
    Tick(1);
    const CSpriteParticle* puff = cloud->GetGroundPuffs().front();
    std::vector<int> alphas{puff->alpha};
    for (int tick = 1; tick < 40; ++tick)
    {
        Tick(1);
        ASSERT_EQ(cloud->GetGroundPuffs().front(), puff) << tick;
        alphas.push_back(puff->alpha);
    }
    // 25.4 a tick (each step truncated) up to 254; from age 32 an eighth of 254 a tick.
    std::vector<int> expected;
    for (int age = 0; age < 40; ++age)
        expected.push_back(age < 10 ? 25 * (age + 1) : 254);
    const std::vector<int> fading{222, 190, 158, 126, 94, 62, 30, 0};
    std::copy(fading.begin(), fading.end(), expected.end() - 8);
    EXPECT_EQ(alphas, expected);
    Tick(1);
    EXPECT_NE(cloud->GetGroundPuffs().front(), puff);
}

// The sky's cloud through the start-up hook, with these type parameters.
CCloud* LaunchSkyCloud(const CMapSkyMgr::lcCloudType& type, float rangeX, float rangeZ)
{
    InstallEffectHooks();
    CMapSkyMgr::lcCloud sky;
    sky.position = {100.0f, -80.0f, 50.0f};
    sky.type = type;
    sky.rangeX = rangeX;
    sky.rangeZ = rangeZ;
    g_worldHooks.launchCloud(sky);
    CEffect* found = g_effectMgr->FindEffect(0, CCloud::kEffectId);
    return dynamic_cast<CCloud*>(found);
}

TEST_F(CloudEffectTest, ASkyCloudFadesInToTheCapHoldsFadesOutAndStartsANewCycle)
{
    CMapSkyMgr::lcCloudType type;
    type.cullDistance = 900;
    type.red = 200;
    type.green = 210;
    type.blue = 220;
    type.sizeBase = 30.0f;
    type.sizeRange = 1.0f; // no spread: size 30
    type.pulseAmount = 0.1f;
    type.fadeInBase = 100;
    type.fadeInRange = 1;
    type.fadeInStep = 5.0f;
    type.holdBase = 200;
    type.holdRange = 1;
    type.fadeOutStep = 10.0f;
    type.rangeY = 7.0f;
    CCloud* cloud = LaunchSkyCloud(type, 40.0f, 60.0f);
    ASSERT_NE(cloud, nullptr);
    EXPECT_FLOAT_EQ(cloud->m_cullDistance, 900.0f);
    EXPECT_FLOAT_EQ(cloud->rangeZ, 60.0f);
    const CParticle& quad = *cloud->GetParticle();
    EXPECT_EQ(quad.green, 210);
    EXPECT_FLOAT_EQ(cloud->GetCloudSize(), 30.0f);
    EXPECT_EQ(cloud->GetFadeInEnd(), 100);
    EXPECT_EQ(cloud->GetFadeOutStart(), 200);
    const std::string picture = TextureName(quad);
    EXPECT_TRUE(picture == "effect\\cloud1.tga" || picture == "effect\\cloud2.tga" ||
                picture == "effect\\cloud3.tga" || picture == "effect\\cloud4.tga")
        << picture;
    EXPECT_GE(quad.offset.x, 0.0f);
    EXPECT_LT(quad.offset.x, 40.0f);
    EXPECT_LT(quad.offset.y, 7.0f);

    Tick(50);
    EXPECT_FLOAT_EQ(cloud->GetCloudAlpha(), 250.0f);
    // Drawn with ordinary alpha blending.
    cloud->Render();
    EXPECT_EQ(quad.quad.srcBlend, 5u);
    EXPECT_EQ(quad.quad.destBlend, 6u);
    Tick(1);
    EXPECT_FLOAT_EQ(cloud->GetCloudAlpha(), 255.0f);
    Tick(150); // through age 200: held
    EXPECT_EQ(quad.alpha, 255);
    // The pulse keeps the size within a tenth of the base.
    EXPECT_GE(quad.size, 27.0f - 1e-3f);
    EXPECT_LE(quad.size, 33.0f + 1e-3f);
    // The cloud sits at its launch point plus its drifting offset.
    EXPECT_NEAR(quad.position.x, 100.0f + quad.offset.x, 1e-3f);
    EXPECT_NEAR(quad.position.y, -80.0f + quad.offset.y, 1e-3f);

    Tick(1);
    EXPECT_EQ(quad.alpha, 245);
    Tick(24);
    EXPECT_EQ(quad.alpha, 5);
    Tick(1); // at 0 the cycle starts again, unseen
    EXPECT_EQ(quad.alpha, 0);
    EXPECT_EQ(quad.age, 1);
    EXPECT_FLOAT_EQ(cloud->GetCloudAlpha(), 0.0f);
    Tick(1);
    EXPECT_EQ(quad.alpha, 5);
}

TEST_F(CloudEffectTest, ASkyCloudDriftsOnTwoSlowRandomWalksAndStandsTurnedToTheCameraLatitude)
{
    CMapSkyMgr::lcCloudType type;
    type.cullDistance = 900;
    type.sizeBase = 30.0f;
    type.sizeRange = 1.0f;
    type.pulseAmount = 0.0f; // no pulse: the size stays 30
    type.fadeInBase = 10;
    type.fadeInRange = 1;
    type.fadeInStep = 50.0f;
    type.holdBase = 100000; // no fade-out within the test
    type.holdRange = 1;
    type.fadeOutStep = 1.0f;
    type.rangeY = 1.0f;
    env.latitude = 30.0f;

    // The walks as the cloud should take them from this seed, worked out first: the
    // cycle's draws are the two walks' angles and targets, the pulse, the size, the fade
    // and hold times, the spot (all 0 here) and the picture; then each new target draws.
    platform::Random::Seed(23);
    auto next = [] { return platform::Random::Next(); };
    int angleX = next() % 360;
    int targetX = next() % 360;
    int angleZ = next() % 360;
    int targetZ = next() % 360;
    for (int draw = 0; draw < 8; ++draw)
        next();
    // A walk climbs to its target, falls back past it and then takes a new target above.
    auto walk = [&](int& angle, int& target)
    {
        if (target > angle)
        {
            angle = std::min(angle + 1, 360);
            return;
        }
        angle = std::max(angle - 1, 0);
        if (target >= angle)
        {
            const int draw = next();
            target = 360 - (angle == 0 ? 0 : draw % angle);
        }
    };
    constexpr int kTicks = 900;
    std::vector<Vec3f> expected;
    Vec3f offset;
    int retargets = 0;
    for (int tick = 0; tick < kTicks; ++tick)
    {
        const int before = targetX + targetZ;
        walk(angleX, targetX);
        walk(angleZ, targetZ);
        retargets += before != targetX + targetZ;
        offset.x += SinDeg(angleX) * 0.05f;
        offset.z += SinDeg(angleZ) * 0.05f;
        expected.push_back(Vec3f{100.0f, -80.0f, 50.0f} + offset);
    }

    platform::Random::Seed(23);
    CCloud* cloud = LaunchSkyCloud(type, 1.0f, 1.0f);
    ASSERT_NE(cloud, nullptr);
    const CParticle& quad = *cloud->GetParticle();
    for (int tick = 0; tick < kTicks; ++tick)
    {
        Tick(1);
        ASSERT_NEAR(quad.position.x, expected[static_cast<size_t>(tick)].x, 1e-3f) << tick;
        ASSERT_NEAR(quad.position.z, expected[static_cast<size_t>(tick)].z, 1e-3f) << tick;
        ASSERT_FLOAT_EQ(quad.position.y, -80.0f) << tick;
    }
    EXPECT_GT(retargets, 0);

    // Sized by the cycle and turned about x by the camera's latitude; the drawing adds the
    // turn by the longitude.
    Matrix facing;
    facing.MakeScale(30.0f, 30.0f, 1.0f);
    facing.AppendRotateX(30.0f / 180.0f * 3.141592f);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_NEAR(quad.transform.m[row][column], facing.m[row][column], 1e-5f) << row << column;
}

TEST_F(CloudEffectTest, ACloudWithoutSkyParametersStaysInvisible)
{
    CMapSkyMgr::lcCloudType none;
    none.cullDistance = 900; // near enough to run
    CCloud* cloud = LaunchSkyCloud(none, 0.0f, 0.0f);
    ASSERT_NE(cloud, nullptr);
    Tick(30);
    EXPECT_FLOAT_EQ(cloud->GetParticle()->size, 0.0f);
    EXPECT_EQ(cloud->GetParticle()->alpha, 0);
    EXPECT_TRUE(cloud->IsAlive());
}

} // namespace
