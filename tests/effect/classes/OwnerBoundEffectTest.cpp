#include "effect/classes/auras/CDancingKnifeEffect.h"
#include "effect/classes/auras/CEternalSlashAttackEffect.h"
#include "effect/classes/auras/CEternalSlashCountEffect.h"
#include "effect/classes/auras/CFallenAngelEffect.h"
#include "effect/classes/ground/CFloralFlareRoad.h"
#include "effect/classes/auras/COrbanetControlEffect.h"
#include "effect/EffectClassCalls.h"
#include "platform/text/CodePage.h"
#include "tests/effect/classes/StrEffectClassTest.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace
{

class OwnerBoundEffectTest : public StrEffectClassTest
{
protected:
    static constexpr int kOwner = 1000;
    void SetUp() override
    {
        StrEffectClassTest::SetUp();
        owner = env.AddActor(kOwner, {4.0f, 0.0f, 6.0f});
    }
    template <typename T> T* Start(int id, int colour = -1)
    {
        return StartOn<T>(kOwner, id, {4.0f, 0.0f, 6.0f}, colour);
    }
    CGameActor* owner = nullptr;
};

TEST_F(OwnerBoundEffectTest, TheKnifeDancePlaysItsFirstPairOnceThenLoopsTheSecond)
{
    AddStrClips({"dancing_knife\\dancing_knife_bottom\\dancing_knife_skill_bottom_01.str",
                 "dancing_knife\\dancing_knife\\dancing_knife_skill_01.str"},
                3);
    AddStrClips({"dancing_knife\\dancing_knife_bottom\\dancing_knife_skill_bottom_02.str",
                 "dancing_knife\\dancing_knife\\dancing_knife_skill_02.str"},
                2);
    auto* dance = Start<CDancingKnifeEffect>(1829);
    ASSERT_NE(dance, nullptr);
    ASSERT_EQ(dance->GetFirstPair().size(), 2u);
    EXPECT_EQ(dance->GetFirstPair()[0]->renderFlags, 13);
    Tick(1);
    ASSERT_EQ(env.sounds.size(), 1u);
    EXPECT_EQ(env.sounds[0].name, "effect\\SHC_DANCING_KNIFE.wav");
    EXPECT_EQ(dance->GetFirstPair()[1]->position, (Vec3f{4.0f, -12.0f, 6.0f}));
    Tick(3);
    EXPECT_TRUE(dance->GetLoopPair().empty());
    // Given back on the 5th tick, which starts the loop pair.
    Tick(1);
    EXPECT_TRUE(dance->GetFirstPair().empty());
    ASSERT_EQ(dance->GetLoopPair().size(), 2u);
    const CEZ2STRParticle* looping = dance->GetLoopPair()[1];
    EXPECT_TRUE(looping->loop);
    Tick(30);
    EXPECT_EQ(dance->GetLoopPair()[1], looping);
    EXPECT_TRUE(dance->IsAlive());
}

TEST_F(OwnerBoundEffectTest, TheSlashCountShowsCountsOneToFiveAndEndsOtherwise)
{
    for (int count = 1; count <= 5; ++count)
    {
        char name[96];
        std::snprintf(name, sizeof(name), "eternal_slash\\eternal_slash_count\\eternal_slash_count_%02d.str",
                      count);
        AddStrClip(name, 4);
    }
    for (int count : {0, 1, 3, 5, 6})
    {
        auto* shown = Start<CEternalSlashCountEffect>(1913, count);
        ASSERT_NE(shown, nullptr);
        const bool known = count >= 1 && count <= 5;
        EXPECT_EQ(shown->IsAlive(), known) << count;
        if (known)
        {
            EXPECT_EQ(ClipName(shown->GetParticle()),
                      "eternal_slash\\eternal_slash_count\\eternal_slash_count_0" + std::to_string(count) +
                          ".str");
            Tick(1);
            EXPECT_EQ(shown->GetParticle()->position, (Vec3f{4.0f, -25.0f, 6.0f}));
        }
        StopOn(kOwner, 1913);
    }
}

TEST_F(OwnerBoundEffectTest, TheSlashEndsWhenBothLayersHavePlayed)
{
    AddStrClip("eternal_slash\\eternal_slash_bottom\\eternal_slash_bottom.str", 3);
    AddStrClip("eternal_slash\\eternal_slash\\eternal_slash.str", 5);
    auto* slash = Start<CEternalSlashAttackEffect>(1912);
    ASSERT_NE(slash, nullptr);
    Tick(1);
    EXPECT_EQ(slash->GetParticles()[0]->position, (Vec3f{4.0f, -13.0f, 6.0f}));
    Tick(4);
    EXPECT_TRUE(slash->IsAlive());
    Tick(1);
    EXPECT_FALSE(slash->IsAlive());
}

TEST_F(OwnerBoundEffectTest, FifteenFlowerBurstsEvery300MsEachWithItsSound)
{
    AddStrClip("froral_flareroad\\froral_flareroad\\froral_flareroad.str", 5);
    auto* road = Start<CFloralFlareRoad>(1804);
    ASSERT_NE(road, nullptr);
    ASSERT_EQ(road->GetBursts().size(), 15u);
    ASSERT_EQ(road->m_cues.size(), 15u);
    const int frames[15] = {0, 18, 37, 56, 75, 93, 112, 131, 150, 168, 187, 206, 225, 243, 262};
    for (int i = 0; i < 15; ++i)
    {
        EXPECT_EQ(road->m_cues[static_cast<size_t>(i)].frame, frames[i]);
        const CEZ2STRParticle* burst = road->GetBursts()[static_cast<size_t>(i)];
        EXPECT_EQ(burst->startDelay, 300 * i);
        EXPECT_LT(std::fabs(burst->position.x - 4.0f), 20.0f);
        EXPECT_LT(std::fabs(burst->position.z - 6.0f), 20.0f);
    }
    // The sounds come at their frames whatever the bursts' lengths; the bursts go as they
    // end, the road stays with its unit.
    Tick(262);
    EXPECT_EQ(env.sounds.size(), 14u);
    Tick(1);
    EXPECT_EQ(env.sounds.size(), 15u);
    // The last waits 263 updates and plays 5.
    Tick(7);
    EXPECT_TRUE(road->GetBursts().empty());
    EXPECT_TRUE(road->IsAlive());
}

TEST_F(OwnerBoundEffectTest, TelekinesisLiftsTheOwnerTwentyUnitsAndLandsItOnRelease)
{
    env.heightAt = [](float x, float) { return x * 0.5f; };
    auto* hold = Start<COrbanetControlEffect>(1201);
    ASSERT_NE(hold, nullptr);
    Tick(1);
    EXPECT_FLOAT_EQ(owner->position.y, 2.0f - 0.5f);
    Tick(39);
    EXPECT_FLOAT_EQ(owner->position.y, 2.0f - 20.0f);
    Tick(10);
    EXPECT_FLOAT_EQ(owner->position.y, 2.0f - 20.0f);
    // The ground is read every tick.
    owner->position.x = 10.0f;
    Tick(1);
    EXPECT_FLOAT_EQ(owner->position.y, 5.0f - 20.0f);
    StopOn(kOwner, 1201);
    EXPECT_FLOAT_EQ(owner->position.y, 5.0f);
    ASSERT_EQ(env.sounds.size(), 1u);
    EXPECT_EQ(env.sounds[0].name, platform::AcpLiteral("effect\\t_공격력.wav"));
}

TEST_F(OwnerBoundEffectTest, TheFeatherDriftsFromItsOwnerTowardTheStartUntilItHasPlayed)
{
    AddStrClip("RL_fallen_angel\\Penne.str", 10);
    auto* feather = Start<CFallenAngelEffect>(1140);
    ASSERT_NE(feather, nullptr);
    CEZ2STRParticle* particle = feather->GetParticle();
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->renderFlags, 5);
    EXPECT_EQ(feather->GetStartPoint(), (Vec3f{4.0f, 0.0f, 6.0f}));
    // The owner on the start point gives no direction: the feather stays.
    Tick(2);
    EXPECT_EQ(particle->position, (Vec3f{4.0f, 0.0f, 6.0f}));
    // The owner steps 3 along x and 4 along z: the feather goes the other way, 0.09 a tick.
    owner->position = {7.0f, 0.0f, 10.0f};
    Tick(5);
    EXPECT_NEAR(particle->position.x, 4.0f - 5 * 0.09f * 0.6f, 1e-5f);
    EXPECT_NEAR(particle->position.z, 6.0f - 5 * 0.09f * 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(particle->position.y, 0.0f);
    // A new cast rewinds the same feather and starts from where the owner is now.
    feather->Init();
    EXPECT_EQ(feather->GetParticle(), particle);
    EXPECT_EQ(particle->frame, 0);
    EXPECT_EQ(feather->GetStartPoint(), (Vec3f{7.0f, 0.0f, 10.0f}));
    Tick(10);
    EXPECT_TRUE(feather->IsAlive());
    Tick(1);
    EXPECT_FALSE(feather->IsAlive());
}

TEST_F(OwnerBoundEffectTest, AnEndedFeatherRewoundBeforeItsRemovalPlaysAgain)
{
    AddStrClip("RL_fallen_angel\\Penne.str", 3);
    auto* feather = Start<CFallenAngelEffect>(1140);
    ASSERT_NE(feather, nullptr);
    for (int i = 0; i < 4; ++i)
        feather->Update();
    ASSERT_FALSE(feather->IsAlive());
    feather->Init();
    EXPECT_TRUE(feather->IsAlive());
}

TEST_F(OwnerBoundEffectTest, MovingTheFeatherRaisesItByTheCameraZoom)
{
    AddStrClip("RL_fallen_angel\\Penne.str", 100);
    auto* feather = Start<CFallenAngelEffect>(1140);
    ASSERT_NE(feather, nullptr);
    env.groundHeight = -3.0f;
    struct Case
    {
        float zoom;
        float rise;
    };
    for (const Case& c : {Case{230.0f, 10.0f}, Case{300.0f, 14.375f}, Case{400.0f, 20.625f}})
    {
        env.cameraDistance = c.zoom;
        // Cell (2, 3) of the stand's map: its centre at (12.5, 17.5).
        CallEffectClass(kOwner, 1140, ActorEffectCall::SetPosition, 2, 3);
        EXPECT_EQ(feather->GetParticle()->position, (Vec3f{12.5f, -3.0f + c.rise, 17.5f})) << c.zoom;
        EXPECT_EQ(feather->m_position, feather->GetParticle()->position) << c.zoom;
    }
    // The next tick takes the effect back to its owner; the feather keeps its place
    // (the owner is away from the start point no longer, so it does not drift).
    Tick(1);
    EXPECT_EQ(feather->m_position, (Vec3f{4.0f, 0.0f, 6.0f}));
    EXPECT_EQ(feather->GetParticle()->position, (Vec3f{12.5f, 17.625f, 17.5f}));
}

} // namespace
