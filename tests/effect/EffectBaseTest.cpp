#include "actor/CCharacterNpc.h"
#include "actor/CPc.h"
#include "actor/SActorStateInfo.h"
#include "effect/CAllocator.h"
#include "effect/CEffect.h"
#include "effect/CEffectMgr.h"
#include "effect/EffectUtility.h"
#include "platform/text/Random.h"
#include "session/CSessionMgr.h"
#include "tests/effect/CountingEffect.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/support/ScopedRestore.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int kBaseFake = 45;
constexpr int kExemptId = 1900;
constexpr int kPlayerId = 70;

class EffectBaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetCountingEffect();
        env.RunLua("function IsForceRenderEffect(id) return false end\n"
                   "function GetTableSizeForC(name) return 0 end\n");
        ASSERT_TRUE(CEffectMgr::CreateInstance());
        ASSERT_TRUE(g_effectMgr->RegisterAllocator(kBaseFake, std::make_unique<CEffectAllocator<CountingEffect>>()));
        g_worldHooks.makePlayer = [] {
            auto* player = new CPc();
            player->aid = kPlayerId;
            return player;
        };
        player = env.world.CreatePlayer()->AsActor();
        ASSERT_NE(player, nullptr);
    }
    void TearDown() override { CEffectMgr::DestroyInstance(); }

    // A counting effect that carries the id.
    CEffect* Launch(int owner, int id = kBaseFake)
    {
        SEffectLaunchInfo info;
        info.ownerGid = owner;
        info.effectId = kBaseFake;
        CEffect* effect = g_effectMgr->LaunchEffect(info);
        if (effect)
            effect->m_effectId = id;
        return effect;
    }
    CPc* AddPc(int aid)
    {
        auto* pc = new CPc();
        pc->aid = aid;
        env.world.AddActor(pc);
        return pc;
    }
    int RendersOf(CEffect* effect)
    {
        const int before = CountingEffect::counts.renders;
        effect->RenderIfVisible();
        return CountingEffect::counts.renders - before;
    }

    ScopedRestore<int> account{g_sessionMgr.m_accountId, kPlayerId};
    ScopedRestore<WorldHooks> hooks{g_worldHooks};
    FakeEffectEnvironment env;
    CGameActor* player = nullptr;
};

TEST_F(EffectBaseTest, AnEffectWithoutOwnerLivesOnAndStaysWhereItWasLaunched)
{
    CEffect* effect = Launch(0);
    effect->m_position = {3.0f, 0.0f, 4.0f};
    for (int i = 0; i < 5; ++i)
        g_effectMgr->ProcessAll();
    EXPECT_TRUE(effect->IsAlive());
    EXPECT_FLOAT_EQ(effect->m_position.x, 3.0f);
    EXPECT_FLOAT_EQ(effect->m_position.z, 4.0f);
    EXPECT_EQ(effect->m_frameCounter, 5);
}

TEST_F(EffectBaseTest, AFarEffectFreezesAndResumesWhereItStopped)
{
    CEffect* effect = Launch(0);
    effect->AddCue(CEffect::kCueShake, nullptr, 1, 0.0f);
    g_effectMgr->ProcessAll();
    // 130 units away is already too far; its cue of frame 1 waits.
    effect->m_position = {130.0f, 0.0f, 0.0f};
    EXPECT_FALSE(effect->IsWithinCullDistance());
    for (int i = 0; i < 3; ++i)
        g_effectMgr->ProcessAll();
    EXPECT_EQ(effect->m_frameCounter, 1);
    EXPECT_TRUE(env.quakes.empty());
    EXPECT_EQ(RendersOf(effect), 0);
    effect->m_position = {129.0f, 0.0f, 0.0f};
    EXPECT_TRUE(effect->IsWithinCullDistance());
    g_effectMgr->ProcessAll();
    EXPECT_EQ(effect->m_frameCounter, 2);
    EXPECT_EQ(env.quakes, std::vector<int>{0});
    EXPECT_EQ(RendersOf(effect), 1);
}

TEST_F(EffectBaseTest, CuesFireInTheOrderAddedFromFrameZeroAndOnlyInAWorld)
{
    player->position = {1.0f, 0.0f, 2.0f};
    CEffect* effect = Launch(0);
    effect->m_position = {4.0f, 0.0f, 6.0f};
    effect->AddCue(CEffect::kCueSound, "first.wav", 0, -3.0f);
    effect->AddCue(CEffect::kCueSound, "second.wav", 0, -4.0f);
    effect->AddCue(7, "odd.wav", 0, 0.0f); // an unknown kind does nothing
    g_effectMgr->ProcessAll();
    ASSERT_EQ(env.sounds.size(), 2u);
    EXPECT_EQ(env.sounds[0].name, "first.wav");
    EXPECT_EQ(env.sounds[1].name, "second.wav");
    EXPECT_FLOAT_EQ(env.sounds[0].x, 3.0f);
    EXPECT_FLOAT_EQ(env.sounds[0].y, -3.0f);
    EXPECT_FLOAT_EQ(env.sounds[0].z, 4.0f);
    // Set back, a cue fires again; without a world it stays silent.
    effect->SetCueFrame(CEffect::kCueSound, 1);
    effect->SetCueFrame(CEffect::kCueShake, 1); // no such cue: nothing changes
    EXPECT_EQ(effect->m_cues[1].frame, 0);
    EXPECT_EQ(effect->m_cues[2].frame, 0);
    env.hasWorld = false;
    effect->PlayDueCues();
    env.hasWorld = true;
    g_effectMgr->ProcessAll();
    ASSERT_EQ(env.sounds.size(), 3u);
    EXPECT_EQ(env.sounds[2].name, "first.wav");
}

TEST_F(EffectBaseTest, HiddenPlayerCharactersHideTheirEffectsButTheExemptOne)
{
    CPc* other = AddPc(71);
    CGameActor* monster = env.AddActor(72);
    // An NPC with a player character's body carries no player-character mark.
    auto* npc = new CCharacterNpc();
    npc->aid = 73;
    env.world.AddActor(npc);
    CEffect* onOther = Launch(71);
    CEffect* exempt = Launch(71, kExemptId);
    CEffect* onMonster = Launch(72);
    CEffect* onNpc = Launch(73);
    CEffect* onPlayer = Launch(kPlayerId);
    EXPECT_TRUE(exempt->IgnoresOwnerHiding());
    EXPECT_FALSE(onOther->IgnoresOwnerHiding());

    struct Case
    {
        const char* what;
        uint8_t show1, show2;
        int stateFlags;
        int other, exempt, monster, npc, player;
    };
    const std::vector<Case> cases = {
        {"shown", 1, 1, 0, 1, 1, 1, 1, 1},
        {"first flag clear", 0, 1, 0, 0, 1, 1, 1, 1},
        {"second flag clear", 1, 0, 0, 0, 1, 1, 1, 1},
        {"hiding state", 1, 1, 0x4, 0, 1, 1, 1, 1},
        {"other state bits", 1, 1, 0x3, 1, 1, 1, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        for (CGameActor* actor : {static_cast<CGameActor*>(other), monster, static_cast<CGameActor*>(npc), player})
        {
            actor->isVisible = c.show1;
            actor->isVisible2 = c.show2;
            EffectOwnerFacts facts;
            facts.stateFlags = c.stateFlags;
            env.facts[actor] = facts;
        }
        EXPECT_EQ(RendersOf(onOther), c.other);
        EXPECT_EQ(RendersOf(exempt), c.exempt);
        EXPECT_EQ(RendersOf(onMonster), c.monster);
        EXPECT_EQ(RendersOf(onNpc), c.npc);
        EXPECT_EQ(RendersOf(onPlayer), c.player);
    }
}

TEST_F(EffectBaseTest, APlayerCharacterHiddenByItsStateShowsNoEffectsUntilItAppearsAgain)
{
    CPc* other = AddPc(74);
    CEffect* onOther = Launch(74);
    EXPECT_EQ(RendersOf(onOther), 1);
    // The server's state with the hiding option: the actor goes out of sight, and so do
    // its effects.
    SActorStateInfo hidden;
    hidden.option = 0x2;
    other->SendMsg(nullptr, CGameActor::MSG_STATE, 0, 0, 0, 0, &hidden);
    EXPECT_EQ(RendersOf(onOther), 0);
    SActorStateInfo shown;
    other->SendMsg(nullptr, CGameActor::MSG_STATE, 0, 0, 0, 0, &shown);
    EXPECT_EQ(RendersOf(onOther), 1);
}

TEST_F(EffectBaseTest, SwitchedOffEffectsDrawOnlyWhenForcedAndNothingInStateThree)
{
    CEffect* plain = Launch(0);
    CEffect* forced = Launch(0);
    forced->m_forceRender = true;
    env.effectsOn = false;
    EXPECT_EQ(RendersOf(plain), 0);
    EXPECT_EQ(RendersOf(forced), 1);
    env.effectsOn = true;
    env.playerInState3 = true;
    EXPECT_EQ(RendersOf(plain), 0);
    EXPECT_EQ(RendersOf(forced), 0);
}

TEST_F(EffectBaseTest, AnUnknownTargetLeavesTargetAndAttachPositionAlone)
{
    CGameActor* target = env.AddActor(80, {5.0f, 1.0f, 6.0f});
    CEffect* effect = Launch(0);
    effect->SetTarget(80);
    EXPECT_EQ(effect->m_targetGid, 80);
    target->position = {9.0f, 9.0f, 9.0f};
    effect->SetTarget(81);
    EXPECT_EQ(effect->m_targetGid, 80);
    EXPECT_FLOAT_EQ(effect->m_attachPosition.x, 5.0f);
    EXPECT_FLOAT_EQ(effect->m_attachPosition.z, 6.0f);
}

TEST_F(EffectBaseTest, FinishedOnceTheFrameCounterReachesTheDuration)
{
    CEffect effect(kBaseFake);
    effect.m_duration = 2;
    EXPECT_FALSE(effect.IsFinished());
    effect.m_frameCounter = 2;
    EXPECT_TRUE(effect.IsFinished());
    EXPECT_FALSE(effect.m_isOutOfRange);
    EXPECT_FALSE(effect.m_isExclusive);
}

TEST(EffectParams, KeysWriteTheirWordsTypedAsTheKeySays)
{
    CEffect effect(-1);
    for (int word = 0; word < CEffect::kParamWords; ++word)
        EXPECT_EQ(effect.ParamInt(word), 0) << word;

    struct Case
    {
        int key;
        double value;
        int word;
        bool isInt;
        float expected;
    };
    const std::vector<Case> cases = {
        {16, 2.75, 0, false, 2.75f}, {42, -1.5, 1, false, -1.5f}, {17, 9.9, 2, true, 9.0f},
        {18, 7.8, 3, false, 7.0f},   {19, -4.2, 4, true, -4.0f},  {20, 3.0, 5, true, 3.0f},
        {21, 5.5, 6, false, 5.0f},   {41, -2.5, 26, false, -2.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(CEffect::ParamWordOfKey(c.key), c.word);
        ASSERT_TRUE(effect.SetParamByKey(c.key, c.value));
        if (c.isInt)
            EXPECT_EQ(effect.ParamInt(c.word), static_cast<int>(c.expected));
        else
            EXPECT_FLOAT_EQ(effect.ParamFloat(c.word), c.expected);
    }
    for (int key : {0, 15, 43, -16})
    {
        EXPECT_EQ(CEffect::ParamWordOfKey(key), -1) << key;
        EXPECT_FALSE(effect.SetParamByKey(key, 1.0)) << key;
    }
}

TEST(EffectRandomRange, DrawsUpwardFromTheFirstBoundOverTheWidth)
{
    struct Case
    {
        float a, b, low, high;
    };
    const std::vector<Case> cases = {
        {2.0f, -1.0f, 2.0f, 5.0f}, {-2.0f, 2.0f, -2.0f, 2.0f}, {1.0f, -1.0f, 1.0f, 3.0f},
        {3.0f, 8.0f, 3.0f, 8.0f},  {0.5f, 0.5f, 0.5f, 0.5f},
    };
    platform::Random::Seed(5);
    for (const Case& c : cases)
    {
        float seenLow = 1e9f, seenHigh = -1e9f;
        for (int i = 0; i < 2000; ++i)
        {
            const float value = RandomRange(c.a, c.b);
            seenLow = std::min(seenLow, value);
            seenHigh = std::max(seenHigh, value);
        }
        EXPECT_NEAR(seenLow, c.low, 1e-4f) << c.a << " " << c.b;
        EXPECT_NEAR(seenHigh, c.high, 1e-4f) << c.a << " " << c.b;
    }
    // Equal bounds draw nothing from the generator.
    platform::Random::Seed(5);
    const int first = platform::Random::Next();
    platform::Random::Seed(5);
    RandomRange(1.0f, 1.0f);
    EXPECT_EQ(platform::Random::Next(), first);
}

} // namespace
