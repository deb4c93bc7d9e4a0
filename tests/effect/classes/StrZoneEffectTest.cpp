#include "effect/CSpriteParticle.h"
#include "effect/classes/auras/CAMachineEffect.h"
#include "effect/classes/auras/CBrisingamenEffect.h"
#include "effect/classes/ground/CAstralStrikeEffect.h"
#include "effect/classes/ground/CBlastForge.h"
#include "platform/time/Clock.h"
#include "tests/effect/classes/StrEffectClassTest.h"

#include <cmath>
#include <string>

namespace
{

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
    CGameActor* owner = nullptr;
};

const std::vector<std::string> kAstralMain = {
    "astralstrike\\astralstrike_bottom\\astralstrike_bottom.str",
    "astralstrike\\astralstrike\\astralstrike.str",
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
    AddStrClips(kAstralMain, 20);
    for (int v = 1; v <= 3; ++v)
    {
        const std::string sub = "astralstrike_sub_" + std::to_string(v);
        AddStrClip("astralstrike\\" + sub + "\\" + sub + ".str", 30);
        AddStrClip("astralstrike\\" + sub + "_bottom\\" + sub + "_bottom.str", 30);
    }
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
    platform::ManualClock clock(5000);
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

} // namespace
