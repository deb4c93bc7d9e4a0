#include "effect/CAllocator.h"
#include "effect/CEffect.h"
#include "effect/CEffectMgr.h"
#include "tests/effect/CountingEffect.h"
#include "session/CSessionMgr.h"
#include "tests/effect/EffectTestEnvironment.h"
#include "tests/support/ScopedRestore.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

constexpr int kEffectMgrFake = 45; // unregistered in the table
constexpr int kFakeOther = 46; // unregistered in the table

class EffectMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetCountingEffect();
        env.RunLua("function IsForceRenderEffect(id) return id == 46 end\n"
                   "function GetTableSizeForC(name) return 0 end\n");
        ASSERT_TRUE(CEffectMgr::CreateInstance());
        for (int id : {kEffectMgrFake, kFakeOther, CEffectMgr::kMaxEffectId})
            ASSERT_TRUE(g_effectMgr->RegisterAllocator(id, std::make_unique<CEffectAllocator<CountingEffect>>()));
        env.AddActor(7);
        env.AddActor(8);
    }
    void TearDown() override { CEffectMgr::DestroyInstance(); }

    CEffect* Launch(int owner, int id, int key = 0, bool reuse = false, float x = 0)
    {
        SEffectLaunchInfo info;
        info.ownerGid = owner;
        info.effectId = id;
        info.instanceKey = key;
        info.reuseExisting = reuse;
        info.x = x;
        return g_effectMgr->LaunchEffect(info);
    }

    FakeEffectEnvironment env;
};

TEST_F(EffectMgrTest, RefusesIdsOutsideTheRangeAndUnregisteredIds)
{
    EXPECT_NE(Launch(7, CEffectMgr::kMaxEffectId), nullptr);
    EXPECT_EQ(Launch(7, CEffectMgr::kMaxEffectId + 1), nullptr);
    EXPECT_EQ(Launch(7, -1), nullptr);
    EXPECT_EQ(Launch(7, 47), nullptr);
    EXPECT_EQ(CountingEffect::counts.made, 1);
}

TEST_F(EffectMgrTest, LaunchSetsTheEffectUpAndFilesIt)
{
    SEffectLaunchInfo info{7, kFakeOther, 1.0f, 2.0f, 3.0f, 8, 4, false, 0};
    g_effectMgr->FindEffect(8, 0); // the target resolves: its position is the attach position
    CEffect* effect = g_effectMgr->LaunchEffect(info);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->m_ownerGid, 7);
    EXPECT_EQ(effect->m_targetGid, 8);
    EXPECT_EQ(effect->m_effectId, kFakeOther);
    EXPECT_EQ(effect->m_colourParam, 4);
    EXPECT_FLOAT_EQ(effect->m_position.z, 3.0f);
    EXPECT_TRUE(effect->m_forceRender); // the Lua function marks 46
    EXPECT_EQ(CountingEffect::counts.inits, 1);
    EXPECT_EQ(CountingEffect::counts.sounds, 1);
    EXPECT_EQ(g_effectMgr->FindEffect(7, kFakeOther), effect);
    // An unknown target leaves the target alone; -1 keeps the class's colour.
    info.targetGid = 99;
    info.colourParam = -1;
    CEffect* second = g_effectMgr->LaunchEffect(info);
    EXPECT_EQ(second->m_targetGid, 0);
    EXPECT_EQ(second->m_colourParam, -1);
    EXPECT_FALSE(Launch(7, kEffectMgrFake)->m_forceRender);
}

TEST_F(EffectMgrTest, UnkeyedLaunchesDedupeOnlyForSingleInstanceOrReuse)
{
    CEffect* first = Launch(7, kEffectMgrFake, 0, false, 1.0f);
    EXPECT_NE(Launch(7, kEffectMgrFake), first);
    EXPECT_EQ(Launch(7, kEffectMgrFake, 0, true, 5.0f), first);
    EXPECT_FLOAT_EQ(first->m_position.x, 1.0f); // nothing of the effect changed
    EXPECT_EQ(CountingEffect::counts.made, 2);

    CountingEffect::singleInstanceOnInit = true;
    CEffect* single = Launch(8, kEffectMgrFake);
    EXPECT_EQ(Launch(8, kEffectMgrFake), single);
    // A negative key finds no existing effect.
    EXPECT_NE(Launch(8, kEffectMgrFake, -1), single);
}

TEST_F(EffectMgrTest, KeyedLaunchesAreUniquePerOwnerIdAndKey)
{
    CEffect* keyed = Launch(7, kEffectMgrFake, 5);
    ASSERT_NE(keyed, nullptr);
    EXPECT_TRUE(keyed->m_isExclusive);
    EXPECT_EQ(keyed->m_instanceKey, 5);
    EXPECT_EQ(Launch(7, kEffectMgrFake, 5), nullptr);
    EXPECT_NE(Launch(8, kEffectMgrFake, 5), nullptr);
    EXPECT_NE(Launch(7, kEffectMgrFake, 6), nullptr);
    EXPECT_NE(Launch(0, kEffectMgrFake, 5), nullptr);
    EXPECT_NE(Launch(0, kEffectMgrFake, 5), nullptr); // no owner: never deduplicated
    EXPECT_EQ(g_effectMgr->FindKeyedEffect(7, 5, kEffectMgrFake), keyed);
    g_effectMgr->RemoveEffectByKey(7, 5, kEffectMgrFake);
    EXPECT_EQ(g_effectMgr->FindKeyedEffect(7, 5, kEffectMgrFake), nullptr);
    EXPECT_NE(Launch(7, kEffectMgrFake, 5), nullptr);
}

TEST_F(EffectMgrTest, LevelEffectsWaitUntilTheAuraIsGone)
{
    ASSERT_NE(Launch(7, 200), nullptr);
    EXPECT_EQ(Launch(7, 978), nullptr);
    EXPECT_EQ(Launch(7, 979), nullptr);
    EXPECT_NE(Launch(8, 978), nullptr);
    g_effectMgr->RemoveEffect(7, 200);
    EXPECT_NE(Launch(7, 978), nullptr);
}

TEST_F(EffectMgrTest, RemoveEffectTakesTheEarlierOfTwo)
{
    CEffect* first = Launch(7, kEffectMgrFake);
    CEffect* second = Launch(7, kEffectMgrFake);
    g_effectMgr->RemoveEffect(7, kEffectMgrFake);
    EXPECT_EQ(g_effectMgr->FindEffect(7, kEffectMgrFake), second);
    EXPECT_EQ(g_effectMgr->GetPendingCount(), 1u);
    (void)first;
}

TEST_F(EffectMgrTest, DeletedOwnerEffectsStayValidUntilTheFlush)
{
    Launch(7, kEffectMgrFake);
    Launch(7, kFakeOther);
    g_effectMgr->DeleteEffectsOfOwner(7);
    EXPECT_EQ(g_effectMgr->FindEffect(7, kEffectMgrFake), nullptr);
    ASSERT_NE(g_effectMgr->GetOwnerList(7), nullptr);
    EXPECT_TRUE(g_effectMgr->GetOwnerList(7)->empty());
    EXPECT_EQ(CountingEffect::counts.deletes, 0);
    g_effectMgr->FlushDeletedEffects();
    EXPECT_EQ(CountingEffect::counts.releases, 2);
    EXPECT_EQ(CountingEffect::counts.deletes, 2);
}

TEST_F(EffectMgrTest, AnEffectQueuedTwiceIsDeletedOnce)
{
    CEffect* effect = Launch(7, kEffectMgrFake);
    g_effectMgr->KillEffect(effect, true);
    g_effectMgr->KillEffect(effect, false);
    g_effectMgr->DeleteEffect(effect, true);
    EXPECT_EQ(g_effectMgr->GetPendingCount(), 1u);
    g_effectMgr->FlushDeletedEffects();
    EXPECT_EQ(CountingEffect::counts.deletes, 1);
}

TEST_F(EffectMgrTest, TrackedEffectsAreReachedByIndexUntilRemoved)
{
    CEffect* first = Launch(0, 974);
    CEffect* second = Launch(0, 974);
    EXPECT_EQ(g_effectMgr->FindTrackedEffect(974, 0), first);
    EXPECT_EQ(g_effectMgr->FindTrackedEffect(974, 1), second);
    EXPECT_EQ(g_effectMgr->FindTrackedEffect(974, 2), nullptr);
    EXPECT_EQ(g_effectMgr->FindTrackedEffect(1025, 0), nullptr);
    // Removed on its own: no longer reachable, and the later one keeps its index.
    g_effectMgr->KillEffect(first, true);
    g_effectMgr->FlushDeletedEffects();
    EXPECT_EQ(g_effectMgr->FindTrackedEffect(974, 0), nullptr);
    EXPECT_EQ(g_effectMgr->FindTrackedEffect(974, 1), second);
    g_effectMgr->DeleteAllEffects();
    EXPECT_EQ(g_effectMgr->FindTrackedEffect(974, 1), nullptr);
    EXPECT_FALSE(g_effectMgr->HasTrackedEffects());
}

TEST_F(EffectMgrTest, ProcessAllDropsTheDeadAndAdvancesTheRestByOwner)
{
    auto* dead = static_cast<CountingEffect*>(Launch(8, kEffectMgrFake));
    CEffect* living = Launch(7, kEffectMgrFake);
    dead->alive = false;
    g_effectMgr->ProcessAll();
    EXPECT_EQ(g_effectMgr->FindEffect(8, kEffectMgrFake), nullptr);
    EXPECT_EQ(CountingEffect::counts.updates, 1);
    EXPECT_EQ(living->m_frameCounter, 1);
    // An owner that has left the world takes its effects with it at the next tick.
    env.world.DeleteActor(7);
    g_effectMgr->ProcessAll();
    EXPECT_EQ(g_effectMgr->FindEffect(7, kEffectMgrFake), nullptr);
    g_effectMgr->FlushDeletedEffects();
    EXPECT_EQ(CountingEffect::counts.deletes, 2);
}

TEST_F(EffectMgrTest, AnEffectRemovedMidTickIsNotDrawnAndDiesAtTheFlush)
{
    CEffect* victim = Launch(8, kEffectMgrFake);
    CEffect* launched = nullptr;
    Launch(7, kEffectMgrFake);
    // The effect of owner 7 removes owner 8's effect and starts one on owner 7 while the
    // lists are walked.
    CountingEffect::onUpdate = [&](CountingEffect& self) {
        if (self.m_ownerGid != 7 || launched)
            return;
        g_effectMgr->KillEffect(victim, true);
        launched = Launch(7, kFakeOther);
        g_effectMgr->FlushDeletedEffects(); // waits for the walk
    };
    g_effectMgr->ProcessAll();
    EXPECT_EQ(CountingEffect::counts.updates, 1); // owner 8 comes later: its effect was queued by then
    EXPECT_EQ(CountingEffect::counts.deletes, 1); // the flush ran once the walk ended
    CountingEffect::onUpdate = nullptr;
    g_effectMgr->RenderAll();
    EXPECT_EQ(CountingEffect::counts.renders, 2); // owner 7's two effects
    ASSERT_NE(launched, nullptr);
}

TEST_F(EffectMgrTest, RenderAllSkipsCulledHiddenAndSwitchedOffEffects)
{
    CEffect* plain = Launch(7, kEffectMgrFake);
    CEffect* forced = Launch(7, kFakeOther);
    g_effectMgr->RenderAll();
    EXPECT_EQ(CountingEffect::counts.renders, 2);
    env.effectsOn = false;
    g_effectMgr->RenderAll();
    EXPECT_EQ(CountingEffect::counts.renders, 3); // only the forced one
    env.effectsOn = true;
    env.playerInState3 = true;
    g_effectMgr->RenderAll();
    EXPECT_EQ(CountingEffect::counts.renders, 3);
    env.playerInState3 = false;
    EffectOwnerFacts hiding;
    hiding.stateFlags = 0x4;
    env.facts[env.world.GetActorByAID(7)] = hiding;
    g_effectMgr->RenderAll();
    EXPECT_EQ(CountingEffect::counts.renders, 5); // only player characters hide theirs
    env.facts.clear();
    plain->m_culled = true;
    g_effectMgr->RenderAll();
    EXPECT_EQ(CountingEffect::counts.renders, 6);
    (void)forced;
}

TEST_F(EffectMgrTest, ProcessFrameFollowsTheOwnerCullsAndFiresCues)
{
    // The player stands at the centre of cell 0, 0.
    ScopedRestore<int> account(g_sessionMgr.m_accountId, 99);
    ScopedRestore<WorldHooks> hooks(g_worldHooks);
    g_worldHooks.makePlayer = [] {
        auto* player = new CGameActor();
        player->aid = 99;
        player->position = {2.5f, 0.0f, 2.5f};
        return player;
    };
    ASSERT_NE(env.world.CreatePlayer(), nullptr);
    CGameActor* owner = env.world.GetActorByAID(7);
    owner->position = {10.0f, 0.0f, 20.0f};
    CEffect* effect = Launch(7, kEffectMgrFake);
    effect->AddCue(CEffect::kCueSound, "effect\\a.wav", 1, -5.0f);
    effect->AddCue(CEffect::kCueShake, nullptr, 1, 0.0f);
    effect->AddCue(CEffect::kCueSound, nullptr, 1, 0.0f); // no name: no sound
    g_effectMgr->ProcessAll();
    EXPECT_FLOAT_EQ(effect->m_position.x, 10.0f);
    EXPECT_TRUE(env.sounds.empty());
    g_effectMgr->ProcessAll();
    ASSERT_EQ(env.sounds.size(), 1u);
    // Effect minus player.
    EXPECT_FLOAT_EQ(env.sounds[0].x, 10.0f - 2.5f);
    EXPECT_FLOAT_EQ(env.sounds[0].y, -5.0f);
    EXPECT_FLOAT_EQ(env.sounds[0].z, 20.0f - 2.5f);
    EXPECT_EQ(env.quakes, std::vector<int>{0});
    // Out of reach: culled, neither updated nor counted.
    owner->position = {500.0f, 0.0f, 0.0f};
    const int updates = CountingEffect::counts.updates;
    g_effectMgr->ProcessAll();
    EXPECT_TRUE(effect->m_culled);
    EXPECT_EQ(CountingEffect::counts.updates, updates);
    EXPECT_EQ(effect->m_frameCounter, 2);
}

TEST_F(EffectMgrTest, ShowLightningAuraClearsJobEffectsThenLaunchesTheAura)
{
    CGameActor* actor = env.world.GetActorByAID(7);
    g_effectMgr->ShowLightningAura(actor, true, 1);
    EXPECT_TRUE(env.clearedJobEffects.empty());
    g_effectMgr->ShowLightningAura(actor, false, 0);
    EXPECT_EQ(env.clearedJobEffects, std::vector<int>{7});
    EXPECT_FALSE(g_effectMgr->HasEffect(7, 200));
    g_effectMgr->ShowLightningAura(actor, true, 0);
    EXPECT_TRUE(g_effectMgr->HasEffect(7, 200));
    g_effectMgr->ShowLightningAura(nullptr, true, 0);
}

TEST_F(EffectMgrTest, CreateInstanceRefusesASecondManager)
{
    EXPECT_FALSE(CEffectMgr::CreateInstance());
    CEffectMgr::DestroyInstance();
    EXPECT_EQ(g_effectMgr, nullptr);
    EXPECT_TRUE(CEffectMgr::CreateInstance());
}

} // namespace
