#include "actor/CActorSessionHost.h"
#include "actor/CPlayer.h"
#include "actor/ScreenWave.h"
#include "tests/actor/ActorWorldFixture.h"
#include "tests/actor/StubVelEffect.h"
#include "tests/support/ScopeExit.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

namespace
{

// The session's host while a game mode runs (the game mode answers that part).
class InGameHost : public CActorSessionHost
{
public:
    bool IsGameMode() override { return true; }
};

class ActorSessionHostTest : public ActorWorldFixture
{
protected:
    void SetUp() override
    {
        ActorWorldFixture::SetUp();
        g_actorHooks.makeVelEffect = &StubVelEffect::Make;
    }

    static int Markers(const CGameActor& actor) { return CountEffects(actor, kPartyMarker); }

    static constexpr int kPartyMarker = 160;
    InGameHost host;
};

TEST_F(ActorSessionHostTest, WithoutAWorldEveryAnswerIsNone)
{
    Spawn(40, 1002, 3, 3);
    int value = 7;
    EXPECT_FALSE(host.HasActor(40));
    EXPECT_FALSE(host.ActorHasEffect(40, kPartyMarker));
    host.ActorLaunchEffect(40, kPartyMarker); // nothing to launch on
    host.SendActorMsg(40, CAbleToMakeEffect::MSG_REMOVE_EFFECT, kPartyMarker);
    EXPECT_EQ(host.GetActorKind(40), -1);
    EXPECT_FALSE(host.GetActorSpriteJob(40, &value));
    EXPECT_FALSE(host.GetLocalPlayerGuildId(&value));
    EXPECT_FALSE(host.GetLocalPlayerState(&value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(host.GetActorInfo(40).found);
    EXPECT_EQ(host.GetWorldMapFlag(), 0);
    EXPECT_FALSE(host.WorldAllowsPartyMarks());
}

TEST_F(ActorSessionHostTest, TheSessionsPartyMarkersReachTheActorsOfTheWorld)
{
    g_actorHooks.currentWorld = [this] { return &world; };
    g_sessionMgr.SetHost(&host);
    const ScopeExit restoreHost([] {
        g_sessionMgr.ClearParty();
        g_sessionMgr.SetHost(nullptr);
    });
    CGameActor* member = Spawn(41, 0, 3, 3);
    CGameActor* other = Spawn(42, 0, 4, 4);

    CGameActor* elsewhere = Spawn(43, 0, 5, 5);

    // Marks show only on maps that allow them.
    PARTY_MEMBER entry;
    entry.accountId = 43;
    entry.name = "Orlen";
    g_sessionMgr.AddPartyMember(entry);
    EXPECT_EQ(Markers(*elsewhere), 0);

    world.pvpFlag = 1;
    entry.accountId = 41;
    entry.name = "Ilvar";
    g_sessionMgr.AddPartyMember(entry);
    EXPECT_EQ(Markers(*member), 1);
    EXPECT_TRUE(host.ActorHasEffect(41, kPartyMarker));
    // A member that shows the marker already keeps one.
    other->LaunchEffect(kPartyMarker, 0, 0, 0, 0);
    entry.accountId = 42;
    entry.name = "Seyra";
    g_sessionMgr.AddPartyMember(entry);
    EXPECT_EQ(Markers(*other), 1);

    g_sessionMgr.RemovePartyMemberByName("Ilvar");
    EXPECT_EQ(Markers(*member), 0);
    EXPECT_FALSE(host.ActorHasEffect(41, kPartyMarker));
    EXPECT_EQ(Markers(*other), 1);
}

TEST_F(ActorSessionHostTest, ActorsAndThePlayerAnswerFromTheWorld)
{
    g_actorHooks.currentWorld = [this] { return &world; };
    g_worldHooks.makePlayer = [] { return new CPlayer; };
    const ScopeExit restoreWorldHooks([] { g_worldHooks = WorldHooks{}; });
    CGameObject* player = world.CreatePlayer();
    ASSERT_NE(player, nullptr);
    CGameActor* actor = Spawn(43, 1002, 5, 5);
    actor->objectType = 7;
    actor->SetGuildId(0);
    player->AsActor()->SetGuildId(55);

    EXPECT_TRUE(host.HasActor(43));
    EXPECT_FALSE(host.HasActor(44));
    EXPECT_EQ(host.GetActorKind(43), 7);
    int value = 0;
    EXPECT_TRUE(host.GetActorSpriteJob(43, &value));
    EXPECT_EQ(value, 1002);
    EXPECT_TRUE(host.GetActorInfo(43).found);
    EXPECT_TRUE(host.GetLocalPlayerGuildId(&value));
    EXPECT_EQ(value, 55);

    // The player's state kind, which the session reads for its dead test.
    ASSERT_TRUE(host.GetLocalPlayerState(&value));
    EXPECT_EQ(value, 0);
    player->AsActor()->ChangeState(CGameActor::STATE_DEAD, 0);
    ASSERT_TRUE(host.GetLocalPlayerState(&value));
    EXPECT_EQ(value, CGameActor::STATE_DEAD);

    // A message by id reaches the actor.
    host.SendActorMsg(43, CGameActor::MSG_DIE, 0);
    EXPECT_EQ(actor->GetStateKind(), CGameActor::STATE_DEAD);

    world.siegeFlag = 1;
    world.battlefieldFlag = 1;
    EXPECT_EQ(host.GetWorldMapFlag(), 1);
    EXPECT_EQ(host.GetWorldBattlefieldFlag(), 1);
    EXPECT_TRUE(host.WorldAllowsPartyMarks());

    g_screenWave = ScreenWave{3, 2};
    const ScopeExit restoreWave([] { g_screenWave = ScreenWave{}; });
    EXPECT_EQ(host.GetScreenWaveCounter(), 3);
    EXPECT_EQ(host.GetScreenWaveMode(), 2);
}

} // namespace
