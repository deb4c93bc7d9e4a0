#include "game/chatcmd/CChatCommandExecutor.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "data/social/CGuildInfo.h"
#include "game/chatcmd/ChatCommandArgs.h"
#include "game/messages/CGameMsgHandlers.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "ui/CCooltimerMgr.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CView.h"
#include "world/CWorld.h"
#include "world/WorldHooks.h"

#include "tests/game/GameModeOnMap.h"
#include "tests/game/RecordingActor.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/game/StubbedGameMessages.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <vector>

namespace
{

// The chat commands that move or tell about the player, on a small map with a recording
// actor as the player.
class ChatCommandsOnMap : public testing::Test
{
protected:
    void SetUp() override
    {
        player = dynamic_cast<RecordingActor*>(map.mode.GetWorld()->GetPlayer());
        ASSERT_NE(player, nullptr);
        RecordingChatWnd::s_lines.clear();
        UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
        CGameMsgHandlers::Instance().ClearStubCalls();
    }
    void TearDown() override
    {
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
    }
    std::vector<CGameMsgHandlers::StubCall> Asked(int msg) const
    {
        std::vector<CGameMsgHandlers::StubCall> out;
        for (const auto& call : CGameMsgHandlers::Instance().StubCalls())
            if (call.msg == msg)
                out.push_back(call);
        return out;
    }

    ScopedRestore<std::function<CGameObject*()>> makePlayer{g_worldHooks.makePlayer,
                                                            [] { return new RecordingActor(2000001, 1); }};
    testsupport::ManualClock clock{500000};
    GameModeOnMap map{std::vector<std::string>(8, "........")};
    RecordingActor* player = nullptr;
    // The turn requests the commands send are read from the stub log.
    StubbedGameMessages requests{GameMsgTable::SKILL};
};

} // namespace

TEST_F(ChatCommandsOnMap, WhereTellsTheMapAndTheCell)
{
    float x = 0, z = 0;
    map.mode.CellToWorld(3, 5, &x, &z);
    player->position.x = x;
    player->position.z = z;
    map.mode.ExecuteChatCommand(9, nullptr);
    ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u);
    const std::string& line = RecordingChatWnd::s_lines[0].first;
    EXPECT_NE(line.find("(cells) : 3, 5"), std::string::npos) << line;
}

TEST_F(ChatCommandsOnMap, TurningCommandsTurnTheBodyAnEighthAndTheHeadBackAndForth)
{
    player->angle = 0.0f;
    const int d = player->GetDirection(0.0f);
    map.mode.ExecuteChatCommand(109, nullptr);
    float expected = static_cast<float>((8 - d) * 45 + 45) - map.mode.GetCameraAngle();
    while (expected >= 360.0f)
        expected -= 360.0f;
    while (expected < 0.0f)
        expected += 360.0f;
    EXPECT_FLOAT_EQ(player->angle, expected);
    ASSERT_EQ(Asked(139).size(), 1u);
    EXPECT_EQ(Asked(139)[0].a, CGameMode::DirectionFromAngle(expected));
    EXPECT_EQ(Asked(139)[0].b, 0);

    // "/doridori" swings the head between its two sides.
    player->headDir = 0;
    map.mode.ExecuteChatCommand(108, nullptr);
    EXPECT_EQ(player->headDir, 2);
    map.mode.ExecuteChatCommand(108, nullptr);
    EXPECT_EQ(player->headDir, 1);
    EXPECT_EQ(Asked(139).back().b, 1);
}

// A player the server holds in place (status 933) cannot shake the head: no turn goes to
// the server until the status ends. A cooldown of the same number is another list and
// does not hold it.
TEST_F(ChatCommandsOnMap, TheHeadShakeWaitsWhileThePlayerIsHeld)
{
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};
    const auto status = [this](int flag) {
        const std::vector<uint8_t> bytes = PacketWriter(0x0196).U16(933).U32(2000001).U8(static_cast<uint32_t>(flag)).Done();
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    };
    const bool made = CCooltimerMgr::CreateInstance();
    CCooltimerMgr::GetInstance()->SetCooldown(933, 501000, 1000);
    player->headDir = 0;
    map.mode.ExecuteChatCommand(108, nullptr);
    EXPECT_EQ(player->headDir, 2);
    EXPECT_EQ(Asked(139).size(), 1u);
    CCooltimerMgr::GetInstance()->Clear();
    if (made)
        CCooltimerMgr::DestroyInstance();

    status(1);
    map.mode.ExecuteChatCommand(108, nullptr);
    EXPECT_EQ(player->headDir, 2);
    EXPECT_EQ(Asked(139).size(), 1u);
    status(0);
    map.mode.ExecuteChatCommand(108, nullptr);
    EXPECT_EQ(player->headDir, 1);
    EXPECT_EQ(Asked(139).size(), 2u);
    g_sessionMgr.m_playerStatusList.clear();
}

TEST_F(ChatCommandsOnMap, SetCameraKeepsTheOtherValuesWhenOneIsNamed)
{
    std::vector<std::vector<uint8_t>> sent;
    ScopedRestore<std::function<void(const std::vector<uint8_t>&)>> sink{
        CChatCommandExecutor::s_packetSink, [&sent](const std::vector<uint8_t>& p) { sent.push_back(p); }};
    const ChatCommandArgs args{"rotation", "90", ""};
    map.mode.ExecuteChatCommand(226, &args);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 15u);
    auto floatAt = [&](size_t at) {
        uint32_t bits = 0;
        for (int i = 3; i >= 0; --i)
            bits = bits << 8 | sent[0][at + static_cast<size_t>(i)];
        return std::bit_cast<float>(bits);
    };
    EXPECT_EQ(sent[0][2], 0);
    EXPECT_FLOAT_EQ(floatAt(3), map.mode.GetView()->GetDistance());
    EXPECT_FLOAT_EQ(floatAt(7), 90.0f);
    EXPECT_FLOAT_EQ(floatAt(11), map.mode.GetView()->GetLatitude());
}

// In guild mode a typed line goes to the guild while the player's guild record names one.
// An expelled player still carries the guild's mark over the head, and the line goes to
// the ones around; a player whose mark has not come yet speaks to the guild.
TEST_F(ChatCommandsOnMap, GuildModeChatFollowsTheGuildRecordNotTheMarkOverThePlayer)
{
    StubbedGameMessages chat{{}, {6, 66, 129, 289}};
    ScopedRestore<int> record{g_guildInfo.guildId, 0};
    ScopedRestore<int> sendMode{CChatCommandExecutor::s_chatSendMode, 2};
    ScopedRestore<std::string> pending{g_windowMgr.m_lastChatText, ""};
    const struct
    {
        int mark, record;
        const char* line;
        int msg;
    } cases[] = {
        {77, 77, "hello", 129},
        {77, 77, "$hello", 6},
        {77, 0, "hello", 6},
        {0, 77, "hello", 129},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.line) + " mark " + std::to_string(c.mark) + " record " +
                     std::to_string(c.record));
        player->SetGuildId(c.mark);
        g_guildInfo.guildId = c.record;
        g_windowMgr.m_lastChatText = c.line;
        CGameMsgHandlers::Instance().ClearStubCalls();
        map.mode.ExecuteChatCommand(0, nullptr);
        const auto& calls = CGameMsgHandlers::Instance().StubCalls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].msg, c.msg);
    }
}
