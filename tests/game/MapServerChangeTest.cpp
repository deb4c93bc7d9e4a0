#include "3dlib/RenderGlobals.h"
#include "app/CModeMgr.h"
#include "app/login/CLoginSession.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeHooks.h"
#include "game/mode/WindowSessionValues.h"
#include "game/packets/CPacketDispatch.h"
#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowMgr.h"

#include "tests/support/CModeMgrAccess.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScriptedMapServer.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

// 127.0.0.1 as the packet carries it: the first number in the first byte.
constexpr uint32_t kLoopbackAddress = 0x0100007F;

class MapServerChange : public testing::Test
{
protected:
    void SetUp() override
    {
        map.server.SetIdMode(LoopbackServer::IdMode::Raw);
        map.second.SetIdMode(LoopbackServer::IdMode::Raw);
        map.x = 40;
        map.y = 50;
        map.direction = 2;
        map.Start();
        map.StartSecond();
        ASSERT_TRUE(mapclient::Connect(map.server));
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        g_sessionMgr.m_accountId = 2000001;
        g_sessionMgr.m_charId = 150003;
        g_sessionMgr.m_sexValue = 1;
        g_loginSession.loginId1 = 0x11223344;
    }
    void TearDown() override
    {
        InstanceCVelConnection()->SetHoldSends(false);
        mapclient::Close();
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_windowMgr.RemoveAllWindows();
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(bytes)));
    }
    std::vector<uint8_t> Order(const std::string& name) const
    {
        return PacketWriter(0x0092).Text(name, 16).U16(33).U16(44).U32(kLoopbackAddress).U16(map.SecondPort()).Done();
    }

    testsupport::ManualClock clock{100000};
    ScriptedMapServer map;
    CGameMode mode;
    ScopedRestore<std::string> current{g_sessionMgr.m_currentMapName, "harbour"};
};

} // namespace

TEST_F(MapServerChange, ReconnectsToTheNamedServerAndReleasesHeldRequestsOnEntry)
{
    CVelConnection* connection = InstanceCVelConnection();
    std::vector<int> waitMessages;
    ScopedRestore<std::function<void(int)>> waitHook{g_gameModeHooks.showWaitMessage,
                                                     [&](int msgId) { waitMessages.push_back(msgId); }};
    mode.GetNameCards().SetName(2000009, "Tamsin");
    Run(Order("dunmar.gat"));
    EXPECT_EQ(waitMessages, std::vector<int>{122}); // the wait window says a server is changing
    EXPECT_EQ(mode.GetNameCards().CardCount(), 0u); // the names of the old server's actors go
    EXPECT_EQ(g_sessionMgr.m_currentMapName, "dunmar");
    EXPECT_EQ(g_sessionMgr.m_playerStates[0], 33);
    EXPECT_EQ(mode.m_mapChangeFlag, 1);
    EXPECT_TRUE(connection->IsHoldingSends());
    ASSERT_TRUE(map.second.WaitForConnections(1, 3000));

    // Requests made meanwhile wait until the new server has let the player in.
    mode.SendTimeSync(true);
    EXPECT_GT(connection->GetHeldSize(), 0);
    clock.Advance(1001); // the entry request goes out a second after the connect
    LoopbackServer::Packet entry;
    ASSERT_TRUE(mapclient::PumpUntil([&] { return map.second.WaitForPacket(0x0436, 0, &entry); }));
    ASSERT_EQ(entry.bytes.size(), 23u);
    PacketReader request(entry.bytes);
    EXPECT_EQ(request.U32(2), 2000001u);
    EXPECT_EQ(request.U32(6), 150003u);
    EXPECT_EQ(request.U32(10), 0x11223344u);
    EXPECT_EQ(request.U32(14), 0u); // not filled: zero, never stale bytes
    EXPECT_EQ(request.U8(22), 1u);
    EXPECT_EQ(map.server.WaitForPacket(0x0436, 0), false);

    ASSERT_TRUE(mapclient::PumpUntilQueued(13));
    mode.PollNetwork();
    EXPECT_STREQ(g_modeMgr.GetNextWorldName(), "dunmar.rsw");
    EXPECT_EQ(g_sessionMgr.m_playerStates, (std::array<int, 3>{40, 50, 2}));
    EXPECT_FALSE(connection->IsHoldingSends());
    EXPECT_TRUE(mapclient::PumpUntil([&] { return map.second.WaitForPacket(0x0360, 0); }));
}

TEST_F(MapServerChange, ClearsTheShortcutPagesAndThePartyAndHoldsOnlyAFadingRatingMark)
{
    ScopedRestore<int8_t> markState{g_gradeMarkState, 0};
    ScopedRestore<int32_t> markAlpha{g_gradeMarkAlpha, 0};
    const struct
    {
        int8_t state;
        int32_t alpha, after;
    } cases[] = {
        {2, 150, kGradeMarkHold}, // fading out: held through the change
        {1, 150, 150},            // fading in: left alone
        {2, 0, 0},                // faded out already
    };
    for (const auto& c : cases)
    {
        g_sessionMgr.m_shortcutBars[0][3] = {1, 28, 5};
        g_sessionMgr.m_shortcutBars[1][35] = {0, 501, 1};
        g_sessionMgr.m_shortcutBarExtra[1] = {0, 502, 1};
        PARTY_MEMBER ally;
        ally.accountId = 2000002;
        ally.name = "Odrin";
        g_sessionMgr.AddPartyMember(ally);
        g_sessionMgr.m_reservedItemIndexes[2] = 7;
        g_gradeMarkState = c.state;
        g_gradeMarkAlpha = c.alpha;
        Run(Order("dunmar.gat"));
        EXPECT_EQ(g_gradeMarkAlpha, c.after) << int(c.state) << " " << c.alpha;
        EXPECT_EQ(g_sessionMgr.m_shortcutBars[0][3].id, 0);
        EXPECT_EQ(g_sessionMgr.m_shortcutBars[1][35].id, 0);
        EXPECT_EQ(g_sessionMgr.m_shortcutBarExtra[1].id, 0);
        EXPECT_EQ(g_sessionMgr.GetPartyMemberCount(), 0) << "the new server sends the party again";
        EXPECT_EQ(g_sessionMgr.CountReservedSet(), 0) << "no item is held back from a trade any more";
    }
}

TEST_F(MapServerChange, TheOldServersStatusIconsGoWithTheChange)
{
    ScopedRestore<std::vector<CSessionMgr::PlayerStatus>> icons{g_sessionMgr.m_playerStatusList,
                                                                {{876, 999999, 0, 0, 0}, {35, 120000, 1, 0, 0}}};
    Run(Order("dunmar.gat"));
    EXPECT_TRUE(g_sessionMgr.m_playerStatusList.empty()) << "the new server sends them again";
}

namespace
{

// The recording's bar: the messages it is sent.
class RecordBar : public UIWindow
{
public:
    int64_t SendMsg(UIWindow*, int msg, intptr_t, intptr_t, intptr_t, intptr_t) override
    {
        s_messages.push_back(msg);
        return 0;
    }
    static inline std::vector<int> s_messages;
};

} // namespace

// A recording (or a playback) is held from the new server's welcome until the map is
// entered, as on a change of map; the recording's bar goes meanwhile.
TEST_F(MapServerChange, TheNewServersWelcomeHoldsARecordingOrAPlaybackUntilTheMapIsEntered)
{
    UIWindowFactory::Register(CGameMode::kReplayRecordWindow,
                              [](const UIWindowIdRow&) -> UIWindow* { return new RecordBar; });
    CReplayStream& stream = *CReplayStream::GetInstance();
    struct Restore
    {
        CReplayStream& stream;
        ~Restore()
        {
            stream.SetMode(CReplayStream::MODE_IDLE);
            TestAccess<UIWindowFactory>::Remove(CGameMode::kReplayRecordWindow);
        }
    } restore{stream};
    const std::vector<uint8_t> welcome = PacketWriter(0x02EB).U32(5000).Bytes({10, 2, 0x82}).U16(0).U8(0).U8(0).Done();
    const struct
    {
        CReplayStream::Mode before, after;
        bool barGoes;
    } cases[] = {
        {CReplayStream::MODE_RECORDING, CReplayStream::MODE_RECORDING_HELD, true},
        {CReplayStream::MODE_PLAYING, CReplayStream::MODE_PLAYING_HELD, false},
        {CReplayStream::MODE_IDLE, CReplayStream::MODE_IDLE, false},
    };
    for (const auto& c : cases)
    {
        stream.SetMode(c.before);
        g_windowMgr.MakeWindow(CGameMode::kReplayRecordWindow);
        RecordBar::s_messages.clear();
        Run(welcome);
        EXPECT_EQ(stream.GetMode(), c.after) << int(c.before);
        EXPECT_EQ(g_windowMgr.GetWindow(CGameMode::kReplayRecordWindow) == nullptr, c.barGoes) << int(c.before);
        EXPECT_EQ(RecordBar::s_messages, c.barGoes ? std::vector<int>{87} : std::vector<int>{}) << int(c.before);
        EXPECT_STREQ(g_modeMgr.GetNextWorldName(), "harbour.rsw");
        g_windowMgr.DeleteWindow(CGameMode::kReplayRecordWindow);
    }
}

TEST_F(MapServerChange, APlayedBackChangeShowsTheWaitNoticeWithoutJoiningAServer)
{
    struct Playback : CSessionHost
    {
        bool IsReplayPlaying() override { return true; }
    } playback;
    CSessionHost* const host = &g_sessionMgr.Host();
    g_sessionMgr.SetHost(&playback);
    std::vector<int> waitMessages;
    ScopedRestore<std::function<void(int)>> waitHook{g_gameModeHooks.showWaitMessage,
                                                     [&](int msgId) { waitMessages.push_back(msgId); }};
    Run(Order("dunmar.gat"));
    g_sessionMgr.SetHost(host);
    EXPECT_EQ(g_sessionMgr.m_currentMapName, "dunmar");
    EXPECT_EQ(waitMessages, std::vector<int>{122});
    EXPECT_FALSE(InstanceCVelConnection()->IsHoldingSends());
    EXPECT_EQ(map.second.ConnectionCount(), 0);
}

TEST_F(MapServerChange, AnOrderWithoutAMapExtensionIsNotFollowed)
{
    Run(Order("abc"));
    EXPECT_EQ(g_sessionMgr.m_currentMapName, "harbour");
    EXPECT_EQ(mode.m_mapChangeFlag, 0);
    EXPECT_TRUE(InstanceCVelConnection()->IsOpen());
    EXPECT_FALSE(InstanceCVelConnection()->IsHoldingSends());
    EXPECT_EQ(map.second.ConnectionCount(), 0);
}

TEST_F(MapServerChange, TheSpecialMoveJoinsTheNamedServerAndMarksTheMove)
{
    ScopedRestore<WindowSessionValues> values{g_windowSession, WindowSessionValues()};
    Run(PacketWriter(0x0A4C).Text("dunmar.gat", 16).U16(33).U16(44).U32(kLoopbackAddress).U16(map.SecondPort())
            .Done());
    EXPECT_EQ(g_windowSession.specialMoveFlag, 1);
    EXPECT_EQ(g_sessionMgr.m_currentMapName, "dunmar");
    EXPECT_EQ(g_sessionMgr.m_playerStates[1], 44);
    EXPECT_EQ(mode.m_mapChangeFlag, 1);
    ASSERT_TRUE(map.second.WaitForConnections(1, 3000));
}

TEST_F(MapServerChange, SpecialMovesToAPathAreRefused)
{
    ScopedRestore<WindowSessionValues> values{g_windowSession, WindowSessionValues()};
    for (const char* name : {"..\\save.gat", "sub/dunmar.gat", "c:dunmar.gat"})
    {
        Run(PacketWriter(0x0A4C).Text(name, 16).U16(33).U16(44).U32(kLoopbackAddress).U16(map.SecondPort()).Done());
        Run(PacketWriter(0x0A4B).Text(name, 16).U16(33).U16(44).Done());
    }
    EXPECT_EQ(g_windowSession.specialMoveFlag, 0);
    EXPECT_EQ(g_sessionMgr.m_currentMapName, "harbour");
    EXPECT_TRUE(InstanceCVelConnection()->IsOpen());
    EXPECT_EQ(map.second.ConnectionCount(), 0);
}

TEST_F(MapServerChange, TheSecondMoveFormGoesThroughTheMapChange)
{
    ScopedRestore<WindowSessionValues> values{g_windowSession, WindowSessionValues()};
    Run(PacketWriter(0x0A4B).Text("dunmar.gat", 16).U16(12).U16(13).Done());
    EXPECT_EQ(g_windowSession.specialMoveFlag, 1);
    EXPECT_EQ(g_sessionMgr.m_currentMapName, "dunmar");
    EXPECT_STREQ(g_modeMgr.GetNextWorldName(), "dunmar.rsw");
    EXPECT_EQ(g_sessionMgr.m_playerStates[0], 12);
}

TEST_F(MapServerChange, TheServersQuestionIsEchoedAtOnce)
{
    Run(PacketWriter(0x0A29).U32(0xCAFE1234).Done());
    LoopbackServer::Packet echo;
    ASSERT_TRUE(mapclient::PumpUntil([&] { return map.server.WaitForPacket(0x0A2A, 0, &echo); }));
    EXPECT_EQ(echo.bytes, PacketWriter(0x0A2A).U32(0xCAFE1234).Done());
}
