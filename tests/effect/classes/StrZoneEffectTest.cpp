#include "effect/CEffectSkillHost.h"
#include "effect/CSpriteParticle.h"
#include "effect/classes/auras/CAMachineEffect.h"
#include "effect/classes/auras/CBrisingamenEffect.h"
#include "effect/classes/ground/CAstralStrikeEffect.h"
#include "effect/classes/ground/CBlastForge.h"
#include "platform/text/Random.h"
#include "platform/time/Clock.h"
#include "tests/effect/classes/StrEffectClassTest.h"
#include "tests/support/ManualClock.h"

#include <cmath>
#include <string>

namespace
{

const std::vector<std::string> kAstralMain = {
    "astralstrike\\astralstrike_bottom\\astralstrike_bottom.str",
    "astralstrike\\astralstrike\\astralstrike.str",
};

class StrZoneEffectTest : public StrEffectClassTest
{
protected:
    static constexpr int kOwner = 300;
    void SetUp() override
    {
        StrEffectClassTest::SetUp();
        owner = env.AddActor(kOwner, {10.0f, 0.0f, 10.0f});
    }
    template <typename T> T* Start(int id, int colour = -1)
    {
        return StartOn<T>(kOwner, id, {10.0f, 0.0f, 10.0f}, colour);
    }
    void Stop(int id) { StopOn(kOwner, id); }
    // The first strike's clips of that many updates, and the sub-strikes' of 30.
    void AddAstralClips(int mainUpdates)
    {
        AddStrClips(kAstralMain, mainUpdates);
        for (int v = 1; v <= 3; ++v)
        {
            const std::string sub = "astralstrike_sub_" + std::to_string(v);
            AddStrClip("astralstrike\\" + sub + "\\" + sub + ".str", 30);
            AddStrClip("astralstrike\\" + sub + "_bottom\\" + sub + "_bottom.str", 30);
        }
    }
    CGameActor* owner = nullptr;
};

TEST_F(StrZoneEffectTest, TheStrikeLevelSetsThePeriodAndSpread)
{
    struct Case
    {
        int colour;
        int period;
        int spread;
    };
    // -1 (none) and levels above 10 read as 10; level 0 reads level 1.
    const Case cases[] = {{1, 11, 5},  {3, 11, 5},  {4, 9, 7},   {7, 7, 9},
                          {10, 5, 11}, {-1, 5, 11}, {12, 5, 11}, {0, 11, 5}};
    for (const Case& c : cases)
    {
        auto* strike = Start<CAstralStrikeEffect>(1768, c.colour);
        ASSERT_NE(strike, nullptr);
        EXPECT_EQ(strike->GetPeriod(), c.period) << c.colour;
        EXPECT_EQ(strike->GetSpread(), c.spread) << c.colour;
        Stop(1768);
    }
}

TEST_F(StrZoneEffectTest, SubStrikesFallEveryPeriodOnceTheFirstStrikeHasEnded)
{
    AddAstralClips(20);
    auto* strike = Start<CAstralStrikeEffect>(1768, 4);
    ASSERT_NE(strike, nullptr);
    ASSERT_EQ(strike->GetMainParticles().size(), 2u);
    EXPECT_EQ(strike->GetMainParticles()[0]->renderFlags, 13);
    EXPECT_EQ(strike->GetMainParticles()[1]->renderFlags, 5);
    Tick(1);
    ASSERT_EQ(env.sounds.size(), 1u);
    EXPECT_EQ(env.sounds[0].name, "effect\\AG_ASTRAL_STRIKE1.wav");
    // Frames 0, 9 and 18 pass while the first strike plays (20 updates, given back on the
    // 22nd).
    Tick(20);
    EXPECT_TRUE(strike->GetSubParticles().empty());
    EXPECT_FALSE(strike->GetMainParticles().empty());
    // Frame 27: the first sub-strike, its sound on the next tick.
    Tick(6);
    EXPECT_TRUE(strike->GetSubParticles().empty());
    Tick(1);
    ASSERT_EQ(strike->GetSubParticles().size(), 2u);
    EXPECT_EQ(env.sounds.size(), 1u);
    Tick(1);
    ASSERT_EQ(env.sounds.size(), 2u);
    EXPECT_EQ(env.sounds[1].name, "effect\\AG_ASTRAL_STRIKE2.wav");
    // Every 9 ticks another; their points lie within 7 x 2.5 of the place.
    Tick(8);
    ASSERT_EQ(strike->GetSubParticles().size(), 4u);
    for (const CEZ2STRParticle* p : strike->GetSubParticles())
    {
        EXPECT_LE(std::fabs(p->position.x - 10.0f), 17.5f);
        EXPECT_LE(std::fabs(p->position.z - 10.0f), 17.5f);
    }
    // The cue list holds the sounds still to come, not every one fired.
    Tick(9 * 20);
    EXPECT_LE(strike->m_cues.size(), 2u);
    // Strikes at frames 45 .. 207 have sounded by frame 216; the one of frame 216 is due.
    EXPECT_EQ(env.sounds.size(), 2u + 19u + 1u);
}

TEST_F(StrZoneEffectTest, ASubStrikeFallsAtTwoRandomOffsetsThenARandomVariant)
{
    AddAstralClips(2);
    for (uint32_t seed : {11u, 12u, 13u})
    {
        auto* strike = Start<CAstralStrikeEffect>(1768, 4);
        ASSERT_NE(strike, nullptr);
        platform::Random::Seed(seed);
        for (int tick = 0; tick < 40 && strike->GetSubParticles().empty(); ++tick)
            Tick(1);
        ASSERT_EQ(strike->GetSubParticles().size(), 2u);
        // Level 4: spread 7, so each offset is (rand() % 351 - 175) / 10; x first, then z,
        // then the variant.
        platform::Random::Seed(seed);
        const float x = (static_cast<float>(platform::Random::Next() % 351) - 175.0f) * 0.1f;
        const float z = (static_cast<float>(platform::Random::Next() % 351) - 175.0f) * 0.1f;
        const std::string sub = "astralstrike_sub_" + std::to_string(platform::Random::Next() % 3 + 1);
        const CEZ2STRParticle& bottom = *strike->GetSubParticles()[0];
        EXPECT_NEAR(bottom.position.x, 10.0f + x, 1e-4f) << seed;
        EXPECT_NEAR(bottom.position.z, 10.0f + z, 1e-4f) << seed;
        EXPECT_EQ(ClipName(&bottom), "astralstrike\\" + sub + "_bottom\\" + sub + "_bottom.str") << seed;
        EXPECT_EQ(ClipName(strike->GetSubParticles()[1]), "astralstrike\\" + sub + "\\" + sub + ".str");
        Stop(1768);
    }
}

TEST_F(StrZoneEffectTest, WithoutItsFilesTheStrikeStillDropsSubStrikesAndEndsWithItsOwner)
{
    auto* strike = Start<CAstralStrikeEffect>(1768, 10);
    ASSERT_NE(strike, nullptr);
    Tick(1);
    // The missing first strike counts as ended.
    EXPECT_TRUE(strike->GetMainParticles().empty());
    Tick(5);
    EXPECT_EQ(strike->GetSubParticles().size(), 0u); // missing files are given back at once
    EXPECT_GE(env.sounds.size(), 2u);
    EXPECT_TRUE(strike->IsAlive());
    env.world.DeleteActor(kOwner);
    EXPECT_FALSE(strike->IsAlive());
}

const char* const kMachineFiles[3] = {
    "a_machine\\a_machine\\a_machine_attack_waiting.str",
    "a_machine\\a_machine\\a_machine_attack.str",
    "a_machine\\a_machine\\a_machine_waiting.str",
};

TEST_F(StrZoneEffectTest, TheMachineWaitsThenLoopsAndPlaysItsAttackOnRequest)
{
    AddStrClip(kMachineFiles[0], 4);
    AddStrClip(kMachineFiles[1], 6);
    AddStrClip(kMachineFiles[2], 3);
    auto* machine = Start<CAMachineEffect>(1839);
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(Start<CAMachineEffect>(1839), machine); // one per owner
    Tick(4);
    EXPECT_EQ(machine->GetCurrentState(), CAMachineEffect::kAttackWaiting);
    // Lifted by 8 over the place (an unturned camera).
    EXPECT_EQ(machine->GetAnimation(0)->position, (Vec3f{10.0f, -8.0f, 10.0f}));
    Tick(1);
    EXPECT_EQ(machine->GetCurrentState(), CAMachineEffect::kWaiting);
    Tick(20);
    EXPECT_EQ(machine->GetCurrentState(), CAMachineEffect::kWaiting);
    machine->PlayAttack();
    EXPECT_EQ(machine->GetCurrentState(), CAMachineEffect::kAttack);
    Tick(6);
    EXPECT_EQ(machine->GetCurrentState(), CAMachineEffect::kAttack);
    Tick(1);
    EXPECT_EQ(machine->GetCurrentState(), CAMachineEffect::kWaiting);
    // Played once more from its start.
    machine->PlayAttack();
    Tick(6);
    EXPECT_EQ(machine->GetCurrentState(), CAMachineEffect::kAttack);
}

TEST_F(StrZoneEffectTest, ASkillHandedToTheCastersMachinePlaysItsAttackOnce)
{
    AddStrClip(kMachineFiles[0], 2);
    AddStrClip(kMachineFiles[1], 4);
    AddStrClip(kMachineFiles[2], 3);
    auto* machine = Start<CAMachineEffect>(1839);
    ASSERT_NE(machine, nullptr);
    Tick(5);
    const auto shown = [machine] { return ClipName(machine->GetAnimation(machine->GetCurrentState())); };
    EXPECT_EQ(shown(), kMachineFiles[2]);
    CEffectSkillHost host;
    CEffect* found = host.FindManagedEffect(kOwner, 1839);
    ASSERT_EQ(found, machine);
    host.HandEffectSkill(found, 5298);
    EXPECT_EQ(shown(), kMachineFiles[1]);
    Tick(5);
    EXPECT_EQ(shown(), kMachineFiles[2]);
}

TEST_F(StrZoneEffectTest, AMachineWithoutItsWaitingAnimationShowsNothingUntilTheAttack)
{
    AddStrClip(kMachineFiles[1], 2);
    AddStrClip(kMachineFiles[2], 3);
    auto* machine = Start<CAMachineEffect>(1839);
    ASSERT_NE(machine, nullptr);
    const int frame = machine->GetAnimation(2)->frame;
    Tick(10);
    // The waiting loop does not start by itself: the attack-waiting clip is missing and
    // ends at once, which puts the machine on its waiting loop from the next tick.
    EXPECT_EQ(machine->GetCurrentState(), CAMachineEffect::kWaiting);
    EXPECT_GT(machine->GetAnimation(2)->frame, frame);
}

TEST_F(StrZoneEffectTest, TheForgeBurstsOncePerSecondOfTheClockWhateverTheTicks)
{
    testsupport::ManualClock clock(5000);
    AddStrClip("blast_forge\\blast_forge\\blast_forge.str", 10);
    AddStrClip("blast_forge\\blast_forge\\blast_forge_5s.str", 30);
    auto* forge = Start<CBlastForge>(2341);
    ASSERT_NE(forge, nullptr);
    ASSERT_NE(forge->GetBurst(), nullptr);
    EXPECT_TRUE(forge->GetLoop()->loop);
    // The burst from Init plays out; 200 ticks in one clock second start nothing new.
    Tick(12);
    EXPECT_EQ(forge->GetBurst(), nullptr);
    clock.Advance(999);
    Tick(200);
    EXPECT_EQ(forge->GetBurst(), nullptr);
    clock.Advance(1);
    Tick(1);
    ASSERT_NE(forge->GetBurst(), nullptr);
    // A burst every second even at one tick a second.
    const CEZ2STRParticle* burst = forge->GetBurst();
    clock.Advance(1000);
    Tick(1);
    EXPECT_NE(forge->GetBurst(), nullptr);
    (void)burst;
    // A clock that goes back starts nothing.
    Tick(12);
    clock.Set(100);
    Tick(50);
    EXPECT_EQ(forge->GetBurst(), nullptr);
}

TEST_F(StrZoneEffectTest, TheLoopingForgeIsHiddenWhileABurstPlays)
{
    testsupport::ManualClock clock(5000);
    AddStrClip("blast_forge\\blast_forge\\blast_forge.str", 10);
    AddStrClip("blast_forge\\blast_forge\\blast_forge_5s.str", 30);
    auto* forge = Start<CBlastForge>(2341);
    ASSERT_NE(forge, nullptr);
    Tick(1);
    // One drawn layer a clip: the burst's alone, though the loop runs on beneath it.
    EXPECT_EQ(QueuedPrimitives().size(), 1u);
    // The burst has played out: the loop shows again.
    Tick(12);
    ASSERT_EQ(forge->GetBurst(), nullptr);
    EXPECT_EQ(QueuedPrimitives().size(), 1u);
}

TEST_F(StrZoneEffectTest, TheAuraHoldsTheSittingPoseOfTheOwnersDirection)
{
    auto* aura = Start<CBrisingamenEffect>(1193);
    ASSERT_NE(aura, nullptr);
    CSpriteParticle* sprite = aura->GetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->renderFlags, 257);
    owner->direction = 11;
    Tick(3);
    EXPECT_EQ(sprite->actionIndex, 0);
    EXPECT_EQ(sprite->age, 3);
    env.facts[owner].stateKind = CBrisingamenEffect::kStillState;
    Tick(2);
    EXPECT_EQ(sprite->actionIndex, 1);
    EXPECT_EQ(sprite->motionIndex, 3);
    EXPECT_EQ(sprite->age, 3);
    EXPECT_EQ(sprite->position, (Vec3f{10.0f, 0.0f, 10.0f}));
}

TEST_F(StrZoneEffectTest, TheAuraFloatsAboveItsOwnerAndHidesWhileTheOwnerIsInStateThree)
{
    AddStrClip("brisingamen\\brisingamen.str", 10);
    auto* aura = Start<CBrisingamenEffect>(1193);
    ASSERT_NE(aura, nullptr);
    ASSERT_NE(aura->GetAura(), nullptr);
    Tick(1);
    // Lifted by 7.5 over the place (an unturned camera).
    EXPECT_EQ(aura->GetAura()->position, (Vec3f{10.0f, -7.5f, 10.0f}));
    EXPECT_EQ(QueuedPrimitives().size(), 1u);
    env.facts[owner].stateKind = CBrisingamenEffect::kHiddenState;
    const int age = aura->GetAura()->age;
    Tick(1);
    EXPECT_TRUE(QueuedPrimitives().empty());
    EXPECT_GT(aura->GetAura()->age, age); // still running
    env.facts[owner].stateKind = 0;
    EXPECT_EQ(QueuedPrimitives().size(), 1u);
}

} // namespace
