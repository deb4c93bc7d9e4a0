// Small packets that change one actor: guild and emblem, delays, devotion links, the end
// of its running effects, a buying store's sign, and the NPC whose values the client
// follows.
#include "actor/ActorHooks.h"
#include "actor/CEffectMsgPayload.h"
#include "actor/CGameActor.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/chatcmd/CCmdSwitchTable.h"
#include "game/mode/ActorSessionValues.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/actor/StubVelEffect.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/RecordingActor.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace
{

// A link effect that reads the two ends its message's record carries.
class LinkEffect : public StubVelEffect
{
public:
    void HandleMsgWithPayload(CGameObject* sender, int msg, int64_t a, int64_t b, int64_t c,
                              const CMsgPayload* payload) override
    {
        const auto* ends = CMsgPayload::As<CEffectMsgPayload>(payload);
        if (msg == 14 && ends && ends->hasActorIds)
            s_ends.emplace_back(ends->actorIds[0], ends->actorIds[1]);
        StubVelEffect::HandleMsg(sender, msg, a, b, c);
    }
    static VelEffectMade Make()
    {
        auto* effect = new LinkEffect;
        return VelEffectMade{reinterpret_cast<CVelEffect*>(static_cast<IVelEffect*>(effect)), effect};
    }
    static inline std::vector<std::pair<uint32_t, uint32_t>> s_ends;
};

class ActorStatePackets : public testing::Test
{
protected:
    static constexpr int kOwnId = 2000001;

    void SetUp() override
    {
        player = dynamic_cast<RecordingActor*>(World().GetPlayer());
        ASSERT_NE(player, nullptr);
        other = new RecordingActor(110005, 1002);
        ASSERT_TRUE(World().AddActor(other));
        g_actorSession = ActorSessionValues();
        CCmdSwitchTable::Instance().Reset();
        LinkEffect::s_ends.clear();
        g_actorHooks.currentWorld = [this] { return map.mode.GetWorld(); };
        g_actorHooks.makeVelEffect = &LinkEffect::Make;
        g_actorHooks.removeEffect = [this](int owner, int effect) { removed.emplace_back(owner, effect); };
    }
    void TearDown() override
    {
        g_actorSession = ActorSessionValues();
        CCmdSwitchTable::Instance().Reset();
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    }
    CWorld& World() { return *map.mode.GetWorld(); }

    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [] { return new RecordingActor(kOwnId, 1); }};
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kOwnId};
    ScopedRestore<std::vector<std::pair<int, int>>> delays{g_sessionMgr.m_pairValues, {}};
    ScopedRestore<std::function<CWorld*()>> world{g_actorHooks.currentWorld};
    ScopedRestore<std::function<VelEffectMade()>> maker{g_actorHooks.makeVelEffect};
    ScopedRestore<std::function<void(int, int)>> remover{g_actorHooks.removeEffect};
    testsupport::ManualClock clock{50000};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    RecordingActor* player = nullptr;
    RecordingActor* other = nullptr;
    std::vector<std::pair<int, int>> removed;
};

} // namespace

TEST_F(ActorStatePackets, DelaysAreKeptByActorIdWhetherInViewOrNot)
{
    Run(PacketWriter(0x01D2).U32(kOwnId).U32(700).Done());
    Run(PacketWriter(0x01D2).U32(110005).U32(300).Done());
    Run(PacketWriter(0x01D2).U32(424242).U32(100).Done()); // not in view: kept only
    Run(PacketWriter(0x01D2).U32(kOwnId).U32(900).Done());
    EXPECT_EQ(g_sessionMgr.m_pairValues,
              (std::vector<std::pair<int, int>>{{kOwnId, 900}, {110005, 300}, {424242, 100}}));
    EXPECT_EQ(g_sessionMgr.FindPairValue(110005), 300);
}

TEST_F(ActorStatePackets, DevotionLinksAreRedrawnOnlyWhileEffectsAreShown)
{
    const auto links = [](uint32_t source, std::array<uint32_t, 5> targets)
    {
        PacketWriter p(0x01CF);
        p.U32(source);
        for (uint32_t t : targets)
            p.U32(t);
        return p.Zero(2).Done();
    };
    CCmdSwitchTable::Instance().Set(8, 0);
    Run(links(110005, {7, 0, 9, 0, 0}));
    EXPECT_TRUE(other->messages.empty());
    EXPECT_EQ(CountEffects(*other, 232), 0);

    CCmdSwitchTable::Instance().Set(8, 1);
    Run(links(110005, {7, 0, 9, 0, 0}));
    ASSERT_EQ(other->Numbers(), std::vector<int>(5, 109));
    for (const auto& m : other->messages)
        EXPECT_EQ(m.a, 232);
    EXPECT_EQ(CountEffects(*other, 232), 2);
    EXPECT_EQ(LinkEffect::s_ends, (std::vector<std::pair<uint32_t, uint32_t>>{{110005u, 7u}, {110005u, 9u}}));

    // The player's own links; whole ids arrive, also those above the signed range that a
    // float could not hold.
    LinkEffect::s_ends.clear();
    Run(links(kOwnId, {0, 0, 0, 0, 0xFFFFFF01u}));
    EXPECT_EQ(player->Numbers(), std::vector<int>(5, 109));
    EXPECT_EQ(LinkEffect::s_ends, (std::vector<std::pair<uint32_t, uint32_t>>{{2000001u, 0xFFFFFF01u}}));
}

TEST_F(ActorStatePackets, EndingEffectsClearTheActorAndAnEndingStateReturnsToStanding)
{
    other->ChangeState(8, 0);
    Run(PacketWriter(0x01B9).U32(110005).Done());
    EXPECT_EQ(other->Numbers(), (std::vector<int>{84, 87, 83}));
    EXPECT_EQ(other->GetStateKind(), 0);
    // The player's own effect 1114 stays; another state kind stays as it is.
    player->ChangeState(2, 0);
    Run(PacketWriter(0x01B9).U32(kOwnId).Done());
    EXPECT_EQ(player->Numbers(), (std::vector<int>{84, 87, 83}));
    EXPECT_EQ(player->GetStateKind(), 2);
    EXPECT_EQ(removed, (std::vector<std::pair<int, int>>{{110005, 1114}}));
}

TEST_F(ActorStatePackets, GuildAndShopSignPacketsReachOnlyOtherActorsInView)
{
    Run(PacketWriter(0x01B4).U32(110005).U32(77).U16(3).Done());
    EXPECT_EQ(other->GetGuildId(), 77);
    Run(PacketWriter(0x01B4).U32(kOwnId).U32(78).U16(3).Done());
    EXPECT_NE(player->GetGuildId(), 78);

    Run(PacketWriter(0x0816).U32(110005).Done());
    Run(PacketWriter(0x0816).U32(kOwnId).Done());
    EXPECT_EQ(other->Numbers(), std::vector<int>{CGameActor::MSG_BUYING_STORE_TITLE_OFF});
    EXPECT_TRUE(player->messages.empty());
}

TEST_F(ActorStatePackets, TheFollowedNpcTakesItsValuesByKindOnceItIsSet)
{
    // No NPC followed yet: a value changes nothing.
    Run(PacketWriter(0x081E).U16(6).U32(99).Done());
    EXPECT_EQ(g_actorSession.trackedNpc.id, -1);
    EXPECT_EQ(g_actorSession.trackedNpc.values, (std::array<int32_t, 4>{}));

    Run(PacketWriter(0x081D).U32(110005).U32(1).U32(2).U32(3).U32(static_cast<uint32_t>(-4)).Done());
    EXPECT_EQ(g_actorSession.trackedNpc.id, 110005);
    EXPECT_EQ(g_actorSession.trackedNpc.values, (std::array<int32_t, 4>{1, 2, 3, -4}));
    for (auto [kind, value] : {std::pair<int, int>{5, 50}, {8, 80}, {4, 40}, {9, 90}})
        Run(PacketWriter(0x081E).U16(static_cast<uint32_t>(kind)).U32(static_cast<uint32_t>(value)).Done());
    EXPECT_EQ(g_actorSession.trackedNpc.values, (std::array<int32_t, 4>{50, 2, 3, 80}));
    // The NPC in view refreshes its gauge after each change.
    EXPECT_EQ(other->Numbers(), std::vector<int>(5, CGameActor::MSG_STATUS_VALUES));
}
