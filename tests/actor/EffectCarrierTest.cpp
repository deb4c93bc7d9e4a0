#include "actor/ActorHooks.h"
#include "actor/CAbleToMakeEffect.h"
#include "actor/CGameActor.h"
#include "actor/IVelEffect.h"
#include "app/CUnhandledExceptionHandler.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// A launcher effect as the effect launcher would make one: it follows its master until
// the master lets go of it (message 24), and tells a master it still has that it ends.
class FakeVelEffect : public CRenderObject, public IVelEffect
{
public:
    static int live;

    explicit FakeVelEffect(bool rollingCutter) : rolling(rollingCutter) { ++live; }
    ~FakeVelEffect() override
    {
        --live;
        if (master)
            master->SendMsg(this, CAbleToMakeEffect::MSG_EFFECT_ENDED);
    }

    CRenderObject& Object() override { return *this; }
    int GetEffectId() const override { return effectId; }
    void SetForceRender(bool on) override { forceRender = on; }
    int GetTag() const override { return tag; }
    void SetTag(int value) override { tag = value; }
    int64_t GetInstanceKey() const override { return key; }
    void SetInstanceKey(int64_t value) override { key = value; }
    void Init(CAbleToMakeEffect* m, int id, const Vec3f& o) override
    {
        master = m;
        effectId = id;
        offset = o;
        position = m->position;
    }
    void HandleMsg(CGameObject* sender, int msg, int64_t a, int64_t, int64_t) override
    {
        messages.emplace_back(msg, a);
        EXPECT_EQ(sender, master);
        if (msg == CAbleToMakeEffect::kEffectMsgRelease)
        {
            master = nullptr;
            releasedByActor = dynamic_cast<CGameActor*>(sender) != nullptr;
        }
    }
    bool OnProcess() override
    {
        // Follows the master: a master that is gone without letting go is a fault here.
        if (master)
            position = master->position;
        return !ended;
    }

    bool rolling;
    CAbleToMakeEffect* master = nullptr;
    int effectId = -1;
    Vec3f offset;
    bool forceRender = false;
    int tag = 0;
    int64_t key = 0;
    bool ended = false;
    bool releasedByActor = false;
    std::vector<std::pair<int, int64_t>> messages;
};

int FakeVelEffect::live = 0;

// The launcher's own pointer is opaque to the carrier; the test only compares it.
CVelEffect* Token(FakeVelEffect* effect)
{
    return reinterpret_cast<CVelEffect*>(static_cast<IVelEffect*>(effect));
}

class EffectCarrierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakeVelEffect::live = 0;
        g_actorHooks = ActorHooks{};
        g_actorHooks.currentWorld = [this] { return &world; };
        g_actorHooks.makeVelEffect = [this] { return Make(false); };
        g_actorHooks.makeRollingCutterVelEffect = [this] { return Make(true); };
        carrier.aid = 77;
        carrier.position = Vec3f{10, -2, 20};
    }
    void TearDown() override { g_actorHooks = ActorHooks{}; }

    VelEffectMade Make(bool rolling)
    {
        auto* effect = new FakeVelEffect(rolling);
        made.push_back(effect);
        return VelEffectMade{Token(effect), effect};
    }
    FakeVelEffect* Launched(CVelEffect* token)
    {
        for (FakeVelEffect* e : made)
            if (Token(e) == token)
                return e;
        return nullptr;
    }

    CWorld world;
    std::vector<FakeVelEffect*> made;
    // Not filed in the world: the test owns it; its effects are the world's.
    CAbleToMakeEffect carrier;
};

} // namespace

TEST_F(EffectCarrierTest, LaunchRefusesMarksAndBuildsByTheId)
{
    EXPECT_EQ(carrier.LaunchEffect(-1, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(carrier.LaunchEffect(60001, 0, 0, 0, 0), nullptr);
    EXPECT_TRUE(made.empty());

    EXPECT_EQ(carrier.LaunchEffect(127, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(carrier.launchMark, 1);
    EXPECT_TRUE(made.empty());

    FakeVelEffect* cutter = Launched(carrier.LaunchEffect(837, 0, 0, 0, 0));
    ASSERT_NE(cutter, nullptr);
    EXPECT_TRUE(cutter->rolling);
    FakeVelEffect* plain = Launched(carrier.LaunchEffect(60000, 0, 0, 0, 0));
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->rolling);
    FakeVelEffect* zero = Launched(carrier.LaunchEffect(0, 0, 0, 0, 0));
    ASSERT_NE(zero, nullptr);

    // 166 goes while the object allows it (the default) and is refused otherwise.
    EXPECT_NE(carrier.LaunchEffect(166, 0, 0, 0, 0), nullptr);
    carrier.allowsEffect166 = 0;
    const size_t before = made.size();
    EXPECT_EQ(carrier.LaunchEffect(166, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(made.size(), before);

    // Every launched effect is the world's object and in the own list, in order.
    ASSERT_EQ(carrier.GetEffects().size(), 4u);
    EXPECT_EQ(carrier.GetEffects()[0], cutter);
    for (IVelEffect* e : carrier.GetEffects())
    {
        EXPECT_EQ(static_cast<FakeVelEffect*>(e)->master, &carrier);
        EXPECT_EQ(e->Object().GetWorld(), &world);
    }
    EXPECT_EQ(world.GetGameObjects().size(), 4u);
}

TEST_F(EffectCarrierTest, TheOffsetTurnsWithTheAngleOnTheGround)
{
    struct Case
    {
        int angle;
        Vec3f expected;
    } cases[] = {{0, {1, 2, 3}}, {90, {-3, 2, 1}}, {180, {-1, 2, -3}}, {-90, {3, 2, -1}}, {450, {-3, 2, 1}}};
    for (const Case& c : cases)
    {
        FakeVelEffect* e = Launched(carrier.LaunchEffect(5, 1, 2, 3, c.angle));
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->offset.x, c.expected.x, 1e-4) << c.angle;
        EXPECT_FLOAT_EQ(e->offset.y, c.expected.y) << c.angle;
        EXPECT_NEAR(e->offset.z, c.expected.z, 1e-4) << c.angle;
        EXPECT_EQ(e->effectId, 5);
    }
}

TEST_F(EffectCarrierTest, NoWorldOrNoLauncherLaunchesNothing)
{
    g_actorHooks.currentWorld = [] { return static_cast<CWorld*>(nullptr); };
    EXPECT_EQ(carrier.LaunchEffect(5, 0, 0, 0, 0), nullptr);
    g_actorHooks.currentWorld = [this] { return &world; };
    g_actorHooks.makeVelEffect = nullptr;
    EXPECT_EQ(carrier.LaunchEffect(5, 0, 0, 0, 0), nullptr);
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(carrier.GetEffects().empty());
}

TEST_F(EffectCarrierTest, TheLaunchRecordKeepsTheLast32IdsNewestLast)
{
    for (int id = 1; id <= 40; ++id)
        carrier.LaunchEffect(id, 0, 0, 0, 0);
    for (int i = 0; i < 32; ++i)
    {
        const int id = g_effectLaunchInfo[i];
        EXPECT_EQ(id, 9 + i) << i;
    }
    // Refused ids never reach it.
    carrier.LaunchEffect(-5, 0, 0, 0, 0);
    const int newest = g_effectLaunchInfo[31];
    EXPECT_EQ(newest, 40);
}

TEST_F(EffectCarrierTest, VariantsSendTheParameterOrKeepTheTagOrKey)
{
    FakeVelEffect* timed = Launched(carrier.LaunchEffectWithDuration(11, 90));
    FakeVelEffect* param = Launched(carrier.LaunchEffectWithParam(12, 7));
    FakeVelEffect* tagged = Launched(carrier.LaunchEffectTagged(13, 4));
    FakeVelEffect* keyed = Launched(carrier.LaunchKeyedEffect(14, int64_t{1} << 40));
    carrier.LaunchEffect911();
    ASSERT_TRUE(timed && param && tagged && keyed);
    EXPECT_EQ(timed->messages, (std::vector<std::pair<int, int64_t>>{{80, 90}}));
    EXPECT_EQ(param->messages, (std::vector<std::pair<int, int64_t>>{{80, 7}}));
    EXPECT_EQ(tagged->tag, 4);
    EXPECT_EQ(keyed->key, int64_t{1} << 40);
    EXPECT_EQ(made.back()->effectId, 911);
    for (FakeVelEffect* e : {timed, param, tagged, keyed})
        EXPECT_FLOAT_EQ(e->offset.x + e->offset.y + e->offset.z, 0.0f);

    // A refused launch sends nothing.
    EXPECT_EQ(carrier.LaunchEffectWithDuration(-1, 90), nullptr);
    EXPECT_EQ(carrier.LaunchKeyedEffect(127, 3), nullptr);
}

TEST_F(EffectCarrierTest, TheSessionScriptsChooseTheEffectsDrawnWithEffectsOff)
{
    CLuaBridge* saved = g_sessionMgr.m_sessionLua;
    auto lua = std::make_unique<CLuaBridge>();
    lua->Open();
    const char* script = "function IsForceRenderEffect(id) return id == 42 end";
    ASSERT_TRUE(lua->RunBuffer(script, static_cast<int>(std::strlen(script))));
    g_sessionMgr.m_sessionLua = lua.get();
    FakeVelEffect* forced = Launched(carrier.LaunchEffect(42, 0, 0, 0, 0));
    FakeVelEffect* plain = Launched(carrier.LaunchEffect(43, 0, 0, 0, 0));
    g_sessionMgr.m_sessionLua = saved;
    ASSERT_TRUE(forced && plain);
    EXPECT_TRUE(forced->forceRender);
    EXPECT_FALSE(plain->forceRender);
}

TEST_F(EffectCarrierTest, Message109RemovesOneEffect)
{
    std::vector<std::pair<int, int>> removed;
    g_actorHooks.isRegisteredEffect = [](int id) { return id == 500; };
    g_actorHooks.removeEffect = [&](int owner, int id) { removed.emplace_back(owner, id); };
    FakeVelEffect* registered = Launched(carrier.LaunchEffect(500, 0, 0, 0, 0));
    FakeVelEffect* first = Launched(carrier.LaunchEffect(600, 0, 0, 0, 0));
    FakeVelEffect* second = Launched(carrier.LaunchEffect(600, 0, 0, 0, 0));
    CAbleToMakeEffect other;

    // A registered id with a sender belongs to the effect manager.
    carrier.SendMsg(&other, CAbleToMakeEffect::MSG_REMOVE_EFFECT, 500);
    EXPECT_EQ(removed, (std::vector<std::pair<int, int>>{{77, 500}}));
    EXPECT_EQ(carrier.GetEffects().size(), 3u);
    // Without a sender the own list is searched.
    carrier.SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, 500);
    EXPECT_EQ(registered->messages, (std::vector<std::pair<int, int64_t>>{{24, 0}}));
    carrier.SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, 600);
    EXPECT_EQ(first->messages.size(), 1u);
    EXPECT_TRUE(second->messages.empty());
    EXPECT_EQ(carrier.GetEffects(), (std::vector<IVelEffect*>{second}));
    carrier.SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_EFFECT, 999);
    EXPECT_EQ(carrier.GetEffects().size(), 1u);
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(EffectCarrierTest, Message159RemovesOneEffectByKeyAndId)
{
    std::vector<std::tuple<int, int64_t, int>> removed;
    g_actorHooks.isRegisteredEffect = [](int id) { return id == 800; };
    g_actorHooks.removeEffectByKey = [&](int owner, int64_t key, int id) {
        removed.emplace_back(owner, key, id);
    };
    FakeVelEffect* five = Launched(carrier.LaunchKeyedEffect(700, 5));
    FakeVelEffect* six = Launched(carrier.LaunchKeyedEffect(700, 6));
    FakeVelEffect* sixToo = Launched(carrier.LaunchKeyedEffect(700, 6));
    FakeVelEffect* otherId = Launched(carrier.LaunchKeyedEffect(701, 6));

    carrier.SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_KEYED_EFFECT, 6, 700);
    EXPECT_EQ(six->messages.size(), 1u);
    EXPECT_TRUE(five->messages.empty());
    EXPECT_TRUE(sixToo->messages.empty());
    EXPECT_TRUE(otherId->messages.empty());
    EXPECT_EQ(carrier.GetEffects().size(), 3u);
    carrier.SendMsg(nullptr, CAbleToMakeEffect::MSG_REMOVE_KEYED_EFFECT, 9, 800);
    EXPECT_EQ(removed, (std::vector<std::tuple<int, int64_t, int>>{{77, 9, 800}}));
    EXPECT_EQ(carrier.GetEffects().size(), 3u);
}

TEST_F(EffectCarrierTest, EffectsThatEndOrAreReleasedLeaveTheListAndTheSlots)
{
    FakeVelEffect* a = Launched(carrier.LaunchEffect(1, 0, 0, 0, 0));
    FakeVelEffect* b = Launched(carrier.LaunchEffect(2, 0, 0, 0, 0));
    FakeVelEffect* c = Launched(carrier.LaunchEffect(3, 0, 0, 0, 0));
    carrier.castEffect = b;
    carrier.targetEffect = b;
    // b ends: the world deletes it and it tells its master.
    b->ended = true;
    world.ProcessGameObjects();
    EXPECT_EQ(carrier.GetEffects(), (std::vector<IVelEffect*>{a, c}));
    EXPECT_EQ(carrier.castEffect, nullptr);
    EXPECT_EQ(carrier.targetEffect, nullptr);
    // 23 from an object that is none of the carrier's effects changes nothing.
    CAbleToMakeEffect stranger;
    carrier.SendMsg(&stranger, CAbleToMakeEffect::MSG_EFFECT_ENDED);
    EXPECT_EQ(carrier.GetEffects().size(), 2u);

    carrier.SendMsg(nullptr, CAbleToMakeEffect::MSG_RELEASE_EFFECTS);
    EXPECT_TRUE(carrier.GetEffects().empty());
    for (FakeVelEffect* e : {a, c})
    {
        EXPECT_EQ(e->messages, (std::vector<std::pair<int, int64_t>>{{24, 0}}));
        EXPECT_EQ(e->master, nullptr);
    }
}

TEST_F(EffectCarrierTest, ACarrierDeletedWhileItsEffectsRunLeavesNoneOfThemPointingAtIt)
{
    auto* actor = new CAbleToMakeEffect;
    actor->aid = 5;
    world.AddGameObject(actor);
    std::vector<FakeVelEffect*> effects;
    for (int id : {1, 2, 3})
        effects.push_back(Launched(actor->LaunchEffect(id, 0, 0, 0, 0)));
    effects[1]->ended = true;
    world.ProcessGameObjects(); // one effect ends first and lets go of its master
    ASSERT_EQ(actor->GetEffects().size(), 2u);
    EXPECT_EQ(FakeVelEffect::live, 2);

    delete actor;
    for (FakeVelEffect* e : {effects[0], effects[2]})
    {
        EXPECT_EQ(e->master, nullptr);
        EXPECT_EQ(e->messages.back().first, 24);
    }
    // The effects run on without their master (AddressSanitizer watches the reads).
    world.ProcessGameObjects();
    world.ClearObjects();
    EXPECT_EQ(FakeVelEffect::live, 0);
}

TEST_F(EffectCarrierTest, OrbsAreSetTogether)
{
    carrier.SetOrbs(3, 5);
    EXPECT_EQ(carrier.orbKind, 3);
    EXPECT_EQ(carrier.orbCount, 5);
    EXPECT_EQ(carrier.isVisible, 1);
    EXPECT_EQ(carrier.isVisible2, 1);
    EXPECT_EQ(carrier.isFaded, 0);
}

TEST_F(EffectCarrierTest, AnActorLetsGoOfItsEffectsWhileItIsStillAnActor)
{
    // The actor's unlink step (its colour and effect slots) must run before the actor part
    // of the object is gone: the effects are released by an actor, not by a bare carrier.
    auto* actor = new CGameActor;
    actor->aid = 78;
    FakeVelEffect* first = Launched(actor->LaunchEffect(5, 0, 0, 0, 0));
    FakeVelEffect* second = Launched(actor->LaunchEffect(6, 0, 0, 0, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    delete actor;
    for (FakeVelEffect* e : {first, second})
    {
        EXPECT_EQ(e->master, nullptr);
        EXPECT_TRUE(e->releasedByActor) << e->effectId;
    }
}
