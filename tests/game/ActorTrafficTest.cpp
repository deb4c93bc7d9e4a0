#include "actor/CGameActor.h"
#include "actor/CPc.h"
#include "app/CModeMgr.h"
#include "app/net/CVelConnection.h"
#include "game/mode/CGameMode.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScriptedMapServer.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

// A map server shows the player another character: it comes into view, walks, attacks the
// player, speaks and leaves, all through the connection and the frame's network poll.
TEST(ActorTraffic, AnotherCharacterAppearsWalksAttacksSpeaksAndLeaves)
{
    constexpr int kOwnId = 2000001;
    ScopedRestore<int> account{g_sessionMgr.m_accountId, kOwnId};
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [] { return new RecordingActor(kOwnId, 1); }};
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    TestAccess<CModeMgr>::Reset(g_modeMgr);
    g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
    RecordingChatWnd::s_lines.clear();
    UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
    g_windowMgr.DeleteWindow(WID_NEW_CHAT);
    g_windowMgr.MakeWindow(WID_NEW_CHAT);

    ScriptedMapServer server;
    server.server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server.server));
    const auto deliver = [&map](size_t bytes) {
        ASSERT_TRUE(mapclient::PumpUntilQueued(static_cast<int>(bytes)));
        map.mode.PollNetwork();
    };
    CWorld& world = *map.mode.GetWorld();
    auto* player = dynamic_cast<RecordingActor*>(world.GetPlayer());
    ASSERT_NE(player, nullptr);

    deliver(server.ActorAppears(150077, 0, 1, 3, 4, "Brannoc"));
    CGameActor* other = world.GetActorByAID(150077);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(typeid(*other) == typeid(CPc));
    EXPECT_EQ(other->GetCellX(), 3);
    EXPECT_EQ(other->GetCellY(), 4);
    std::string name;
    map.mode.GetNameCardName(name, 150077);
    EXPECT_EQ(name, "Brannoc");

    deliver(server.ActorWalks(150077, 3, 4, 6, 4, server.serverTick));
    EXPECT_EQ(other->GetCellX(), 6);

    // The attack goes to the attacker, which turns to the player.
    deliver(server.ActorActs(150077, kOwnId, 17, 0));
    deliver(server.ActorSays(150077, "Brannoc : well met"));
    ASSERT_FALSE(RecordingChatWnd::s_lines.empty());
    EXPECT_EQ(RecordingChatWnd::s_lines.back().first, "Brannoc : well met");

    deliver(server.ActorVanishes(150077, 0));
    EXPECT_EQ(world.GetActorByAID(150077), nullptr);
    map.mode.GetNameCardName(name, 150077);
    EXPECT_TRUE(name.empty());

    mapclient::Close();
    g_windowMgr.DeleteWindow(WID_NEW_CHAT);
    TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
    TestAccess<CModeMgr>::Reset(g_modeMgr);
}
