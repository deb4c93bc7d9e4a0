#include "actor/ActorHooks.h"
#include "actor/CMsgEffect.h"
#include "actor/CPlayer.h"
#include "app/net/CVelConnection.h"
#include "game/chatcmd/CChatCommandExecutor.h"
#include "platform/time/Clock.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MapClientConnection.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr int kOwnAccount = 2000001;
constexpr uint16_t kEmotionRequest = 0x00BF;
constexpr uint16_t kEmotionShown = 0x00C0;

// An emotion the game mode made for an actor: over whom, which, and how it started.
struct ShownEmotion
{
    int ownerId = 0;
    int emotion = 0;
    int type = 0;
    bool started = false;
    bool filed = false;
    bool operator==(const ShownEmotion&) const = default;
};

} // namespace

// The player types an emotion twice: each request reaches the server, the server's answer
// shows the emotion over the player and frees the player to ask for the next one.
TEST(EmotionRoundTrip, EachTypedEmotionReachesTheServerAndShowsOverThePlayer)
{
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.On(kEmotionRequest, [](LoopbackServer::Session& session, const LoopbackServer::Packet& p) {
        const uint8_t emotion = p.bytes.size() > 2 ? p.bytes[2] : 0;
        const uint32_t aid = kOwnAccount;
        session.Send({kEmotionShown & 0xFF, kEmotionShown >> 8, static_cast<uint8_t>(aid),
                      static_cast<uint8_t>(aid >> 8), static_cast<uint8_t>(aid >> 16),
                      static_cast<uint8_t>(aid >> 24), emotion});
    });
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));

    ScopedRestore<int> account{g_sessionMgr.m_accountId, kOwnAccount};
    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer, [] { return new CPlayer; }};
    testsupport::ManualClock clock(100000);
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    CGameMode& mode = map.mode;
    // The actors reach this game mode as start-up wires them to the running one.
    ScopedRestore<std::function<void(int, int64_t, int64_t, int64_t, int64_t)>> toMode{
        g_actorHooks.gameModeMsg, [&mode](int msg, int64_t a, int64_t b, int64_t c, int64_t d) {
            mode.SendMsg(msg, static_cast<intptr_t>(a), static_cast<intptr_t>(b), static_cast<intptr_t>(c),
                         static_cast<intptr_t>(d));
        }};
    std::vector<ShownEmotion> shown;
    ScopedRestore<std::function<CMsgEffect*(int64_t, int, CGameObject*)>> emotions{
        g_actorHooks.newEmotionEffect, [&mode, &shown](int64_t anchor, int emotion, CGameObject* owner) {
            CMsgEffect* effect = mode.NewEmotionEffect(anchor, emotion, owner);
            if (effect)
            {
                const auto& objects = mode.GetWorld()->GetGameObjects();
                shown.push_back({effect->GetOwnerId(), emotion, effect->GetType(), effect->IsStarted(),
                                 std::find(objects.begin(), objects.end(), effect) != objects.end()});
            }
            return effect;
        }};
    CGameObject* player = mode.GetWorld()->GetPlayer();
    ASSERT_NE(dynamic_cast<CPlayer*>(player), nullptr);
    player->aid = kOwnAccount;
    g_sessionMgr.m_chatCommands.BuildCommandTables(0, 0);

    const auto type = [&mode](const char* line) {
        int command = 0;
        std::string args[3];
        g_sessionMgr.m_chatCommands.ParseChatCommand(line, &command, args);
        mode.SendMsg(42, command, reinterpret_cast<intptr_t>(&args[0]), reinterpret_cast<intptr_t>(&args[1]),
                     reinterpret_cast<intptr_t>(&args[2]));
    };
    const auto requests = [&server] {
        std::vector<int> asked;
        for (const auto& p : server.Received())
            if (p.id == kEmotionRequest && p.bytes.size() == 3)
                asked.push_back(p.bytes[2]);
        return asked;
    };

    for (int round = 1; round <= 2; ++round)
    {
        SCOPED_TRACE(round);
        clock.Advance(3000); // past the pause between two emotions
        type("/heart");
        ASSERT_TRUE(mapclient::PumpUntil([&] { return static_cast<int>(requests().size()) == round; }));
        // The server's answer arrives with the next frames.
        ASSERT_TRUE(mapclient::PumpUntil([&] {
            mode.OnUpdate();
            return static_cast<int>(shown.size()) == round;
        }));
    }
    EXPECT_EQ(requests(), (std::vector<int>{3, 3}));
    const ShownEmotion heart{kOwnAccount, 3, 1, true, true};
    EXPECT_EQ(shown, (std::vector<ShownEmotion>{heart, heart}));

    // Without the server's answer the lock holds: a third emotion is not asked for.
    server.On(kEmotionRequest, [](LoopbackServer::Session&, const LoopbackServer::Packet&) {});
    clock.Advance(3000);
    type("/heart");
    ASSERT_TRUE(mapclient::PumpUntil([&] { return requests().size() == 3u; }));
    clock.Advance(3000);
    type("/heart");
    mode.OnUpdate();
    EXPECT_FALSE(mapclient::PumpUntil([&] { return requests().size() > 3u; }, 200));
    mapclient::Close();
}
