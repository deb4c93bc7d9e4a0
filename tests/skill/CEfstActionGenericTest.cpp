#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "effect/CEffectMgr.h"
#include "effect/classes/auras/CChangeSizeEffect.h"
#include "effect/classes/auras/CShowEffect.h"
#include "skill/CSkillActionMgr.h"
#include "tests/actor/StubVelEffect.h"
#include "tests/effect/classes/StrEffectClassTest.h"
#include "tests/support/ScopedRestore.h"

namespace
{

// The size and shown-effect statuses on an actor of a world with a real effect manager.
class CEfstActionGenericTest : public StrEffectClassTest
{
protected:
    static constexpr int kOwner = 700;
    void SetUp() override
    {
        StrEffectClassTest::SetUp();
        actor = env.AddActor(kOwner, {0.0f, 0.0f, 0.0f});
        g_actorHooks.isRegisteredEffect = [](int id) { return g_effectMgr && g_effectMgr->IsRegisteredEffect(id); };
        g_actorHooks.removeEffectByKey = [](int ownerId, int64_t key, int id) {
            g_effectMgr->RemoveEffectByKey(ownerId, static_cast<int>(key), id);
        };
    }
    void TearDown() override
    {
        g_actorHooks.isRegisteredEffect = {};
        g_actorHooks.removeEffectByKey = {};
        StrEffectClassTest::TearDown();
    }
    int Count(int effectId) const
    {
        const std::vector<CEffect*>* list = g_effectMgr->GetOwnerList(kOwner);
        int n = 0;
        for (const CEffect* e : list ? *list : std::vector<CEffect*>{})
            n += e->m_effectId == effectId ? 1 : 0;
        return n;
    }
    CSkillActionMgr& mgr = *CSkillActionMgr::GetInstance();
    CGameActor* actor = nullptr;
};

TEST_F(CEfstActionGenericTest, ASizeStatusKeepsOneSizeEffectWhoseLastValueWins)
{
    ASSERT_TRUE(mgr.OnStatusOn(1421, 35, actor));
    ASSERT_TRUE(mgr.OnStatusOn(1421, 20, actor));
    EXPECT_EQ(Count(CChangeSizeEffect::kEffectId), 1);
    EXPECT_FLOAT_EQ(CChangeSizeEffect::SizeOffsetOf(kOwner), 0.2f);
    // A restore puts the value back the same way; the NPC form behaves alike.
    mgr.OnStatusRestore(1420, -10, actor);
    EXPECT_FLOAT_EQ(CChangeSizeEffect::SizeOffsetOf(kOwner), -0.1f);
    mgr.OnStatusOff(1421, 0, actor);
    g_effectMgr->FlushDeletedEffects();
    EXPECT_EQ(Count(CChangeSizeEffect::kEffectId), 0);
    // No actor: nothing, and no crash.
    mgr.OnStatusOn(1421, 20, nullptr);
    mgr.OnStatusOff(1421, 20, nullptr);
}

TEST_F(CEfstActionGenericTest, TwoShowStatusesShareOneHolderUntilTheLastEnds)
{
    // Ending a status whose holder was never made does nothing.
    mgr.OnStatusOff(1422, 0, actor);
    EXPECT_EQ(Count(CShowEffect::kEffectId), 0);

    mgr.OnStatusOn(1422, 2355, actor);
    mgr.OnStatusOn(1423, 1694, actor);
    EXPECT_EQ(Count(CShowEffect::kEffectId), 1);
    auto* holder = dynamic_cast<CShowEffect*>(g_effectMgr->FindEffect(kOwner, CShowEffect::kEffectId));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetCount(), 2);
    EXPECT_NE(g_effectMgr->FindEffect(kOwner, 2355), nullptr);

    mgr.OnStatusOff(1422, 0, actor);
    g_effectMgr->FlushDeletedEffects();
    EXPECT_EQ(Count(CShowEffect::kEffectId), 1);
    EXPECT_EQ(g_effectMgr->FindEffect(kOwner, 2355), nullptr);
    EXPECT_NE(g_effectMgr->FindEffect(kOwner, 1694), nullptr);

    mgr.OnStatusOff(1423, 0, actor);
    g_effectMgr->FlushDeletedEffects();
    EXPECT_EQ(Count(CShowEffect::kEffectId), 0);
    EXPECT_EQ(g_effectMgr->FindEffect(kOwner, 1694), nullptr);
}

// An effect only the actor's own launcher knows is shown once, however many show statuses
// name it; the second status is not held, and ending it leaves the first one's effect.
TEST_F(CEfstActionGenericTest, AnEffectTheActorsLauncherShowsIsNotShownAgainForAnotherStatus)
{
    constexpr int kLauncherEffect = 30;
    ASSERT_FALSE(g_effectMgr->IsRegisteredEffect(kLauncherEffect));
    ScopedRestore<std::function<CWorld*()>> world{g_actorHooks.currentWorld};
    ScopedRestore<std::function<VelEffectMade()>> maker{g_actorHooks.makeVelEffect};
    g_actorHooks.currentWorld = [this] { return &env.world; };
    g_actorHooks.makeVelEffect = &StubVelEffect::Make;

    mgr.OnStatusOn(1422, kLauncherEffect, actor);
    mgr.OnStatusOn(1423, kLauncherEffect, actor);
    EXPECT_EQ(CountEffects(*actor, kLauncherEffect), 1);
    auto* holder = dynamic_cast<CShowEffect*>(g_effectMgr->FindEffect(kOwner, CShowEffect::kEffectId));
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetCount(), 1);
    EXPECT_FALSE(holder->HasShown(1423));
}

} // namespace
