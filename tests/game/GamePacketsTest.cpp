#include "actor/CGameActor.h"
#include "app/CModeMgr.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "game/mode/CGameMode.h"
#include "game/packets/CPacketDispatch.h"
#include "session/CPingLog.h"
#include "game/packets/GamePacketHelpers.h"
#include "maps/CMapPropertyMgr.h"
#include "platform/time/Clock.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "ui/UIWindow.h"
#include "ui/UIWindowFactory.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"
#include "world/CWorld.h"

#include "tests/session/CPingLogAccess.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/RecordingChatWnd.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/CPacketDispatchAccess.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/UIWindowFactoryAccess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

class GamePackets : public testing::Test
{
protected:
    void SetUp() override
    {
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        RecordingChatWnd::s_lines.clear();
        // Message strings of their own, so that the lines can be told apart.
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += (id == 3311  ? std::string("m3311 %d%%")
                      : id == 664 ? std::string("m664 %d min")
                                  : "m" + std::to_string(id)) +
                     "#";
        ASSERT_TRUE(data.Write("data\\msgStringTable.txt", texts));
        g_serviceType = 1;
        LoadMsgStringTable();
        UIWindowFactory::Register(WID_NEW_CHAT, [](const UIWindowIdRow&) { return new RecordingChatWnd; });
        g_windowMgr.RemoveAllWindows();
        // The chat window outlives the others: the one of an earlier test goes first.
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        g_windowMgr.MakeWindow(WID_NEW_CHAT);
    }
    void TearDown() override
    {
        g_windowMgr.RemoveAllWindows();
        g_windowMgr.DeleteWindow(WID_NEW_CHAT);
        TestAccess<UIWindowFactory>::Remove(WID_NEW_CHAT);
        g_serviceType = 0;
        LoadMsgStringTable();
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        mapclient::Close();
    }
    void Run(const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(bytes)));
    }
    static std::vector<uint8_t> Cell(int x, int y, int dir)
    {
        return {static_cast<uint8_t>(x >> 2), static_cast<uint8_t>(((x & 3) << 6) | (y >> 4)),
                static_cast<uint8_t>(((y & 15) << 4) | (dir & 15))};
    }

    ScopedDataFolder data;
    CGameMode mode;
    ScopedRestore<std::string> map{g_sessionMgr.m_currentMapName, "harbour"};
};

} // namespace

TEST_F(GamePackets, MapEntryAcceptedSetsTheClockAndCellAndEntersTheWorld)
{
    testsupport::ManualClock clock(900000);
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));
    InstanceCVelConnection()->SetHoldSends(true);

    Run(PacketWriter(0x0073).U32(500000).Bytes(Cell(72, 837, 6)).Zero(2).Done());
    EXPECT_EQ(g_sessionMgr.m_playerStates, (std::array<int, 3>{72, 837, 6}));
    EXPECT_EQ(g_sessionMgr.m_serverTickBase, 400000);
    EXPECT_EQ(g_modeMgr.GetNextModeType(), CModeMgr::MODE_GAME);
    EXPECT_STREQ(g_modeMgr.GetNextWorldName(), "harbour.rsw");
    EXPECT_EQ(mode.GetRunFlag(), 0);
    EXPECT_FALSE(InstanceCVelConnection()->IsHoldingSends());
}

TEST_F(GamePackets, TheQuitAnswerEndsTheProgramWhenAllowedAndSaysWhyWhenRefused)
{
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));
    ASSERT_EQ(mode.GetRunFlag(), 1);

    // Refused: a red line, and the player stays in the game.
    Run(PacketWriter(0x018B).U16(1).Done());
    using Lines = std::vector<std::pair<std::string, uint32_t>>;
    EXPECT_EQ(RecordingChatWnd::s_lines, (Lines{{"m502", 0x0000FF}}));
    EXPECT_TRUE(InstanceCVelConnection()->IsOpen());
    EXPECT_EQ(mode.GetRunFlag(), 1);
    EXPECT_EQ(g_modeMgr.IsRunning(), 1);

    // An answer the server does not define changes nothing.
    RecordingChatWnd::s_lines.clear();
    Run(PacketWriter(0x018B).U16(2).Done());
    EXPECT_TRUE(RecordingChatWnd::s_lines.empty());
    EXPECT_EQ(g_modeMgr.IsRunning(), 1);

    // Allowed: the connection closes and the program ends.
    Run(PacketWriter(0x018B).U16(0).Done());
    EXPECT_TRUE(RecordingChatWnd::s_lines.empty());
    EXPECT_FALSE(InstanceCVelConnection()->IsOpen());
    EXPECT_EQ(mode.GetRunFlag(), 0);
    EXPECT_EQ(g_modeMgr.IsRunning(), 0);
}

TEST_F(GamePackets, TheFirstServerTickSetsTheClockAndLaterOnesAdjustItAndAverageTheRoundTrips)
{
    testsupport::ManualClock clock(10000);
    g_sessionMgr.m_latencySamples.clear();
    const int rounds[] = {30, 60, 90, 120};
    const int averages[] = {30, 45, 60, 90};
    for (int i = 0; i < 4; ++i)
    {
        mode.m_tickRequestTime = clock.Now();
        clock.Advance(static_cast<uint32_t>(rounds[i]));
        g_sessionMgr.m_serverTickBase = 0;
        Run(PacketWriter(0x007F).U32(2000).Done());
        if (i == 0)
        {
            EXPECT_EQ(g_sessionMgr.m_serverTickBase, static_cast<int>(clock.Now()) - 2000);
        }
        EXPECT_EQ(g_sessionMgr.m_latency, averages[i]);
    }
    EXPECT_EQ(mode.m_tickAnswerCount, 4);
    EXPECT_EQ(mode.m_tickAnswered, 1);
}

TEST_F(GamePackets, ThePingLogTimesEachTickAnswerAgainstItsRequest)
{
    ScopedTempFolder folder;
    ScopedWorkingFolder inside(folder.Path());
    ASSERT_TRUE(inside.Entered());
    testsupport::ManualClock clock(1000);
    CPingLog& log = CPingLog::Instance();
    log.SetOn(true);
    TestAccess<CPingLog>::Reset(log);
    log.NoteRequest(1000);
    log.NoteRequest(3500);
    clock.Set(1040);
    Run(PacketWriter(0x007F).U32(1).Done());
    clock.Set(3600);
    Run(PacketWriter(0x007F).U32(1).Done());
    Run(PacketWriter(0x007F).U32(1).Done()); // nothing pending: no line
    log.SetOn(false);
    std::ifstream in(std::string(folder.Path()) + "/PingLog.txt");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "      0.00\t        40\n      2.50\t       100\n");
    EXPECT_EQ(log.Pending(), 0u);
}

// While the log is on, every tick request the game mode sends is timed by its answer, and
// both map entry answers write their block and forget the requests still pending.
TEST_F(GamePackets, ThePingLogWritesEveryMapEntryAndEveryTickAnswerOfTheGameMode)
{
    ScopedTempFolder folder;
    ScopedWorkingFolder inside(folder.Path());
    ASSERT_TRUE(inside.Entered());
    ScopedRestore server(g_sessionMgr.m_serverName, std::string("Velkaris"));
    ScopedRestore address(g_zoneServerAddr);
    std::snprintf(g_zoneServerAddr.ip, sizeof g_zoneServerAddr.ip, "%s", "10.0.0.7");
    testsupport::ManualClock clock(100000);
    CPingLog& log = CPingLog::Instance();
    log.SetOn(true);
    TestAccess<CPingLog>::Reset(log);
    const auto tick = [this] { Run(PacketWriter(0x007F).U32(1).Done()); };

    mode.SendTimeSync(true);
    clock.Set(100025);
    tick();
    clock.Set(101000);
    mode.SendTimeSync(true);
    Run(PacketWriter(0x0073).U32(500000).Bytes(Cell(72, 837, 6)).Zero(2).Done());
    clock.Set(101050);
    tick(); // its request was forgotten at the entry
    clock.Set(102000);
    mode.SendTimeSync(true);
    clock.Set(103500);
    mode.SendTimeSync(true);
    Run(PacketWriter(0x02EB).U32(500000).Bytes(Cell(72, 837, 6)).U8(0).Zero(2).Done());
    clock.Set(104000);
    mode.SendTimeSync(true);
    clock.Set(104070);
    tick();
    log.SetOn(false);
    mode.SendTimeSync(true);
    tick();

    std::ifstream in(std::string(folder.Path()) + "/PingLog.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string block = "\nserver:Velkaris\nip:10.0.0.7\nmap:harbour.gat\ntime:";
    const std::string all = text.str();
    ASSERT_EQ(all.rfind("      0.00\t        25\n" + block, 0), 0u) << all;
    const size_t second = all.find(block, block.size());
    ASSERT_NE(second, std::string::npos) << all;
    EXPECT_EQ(all.find("\n\n\n") + 3, second) << all;
    const size_t last = all.find("\n\n\n", second);
    ASSERT_NE(last, std::string::npos) << all;
    EXPECT_EQ(all.substr(last + 3), "      0.00\t        70\n");
    EXPECT_EQ(log.Pending(), 0u);
    TestAccess<CPingLog>::Reset(log);
}

TEST_F(GamePackets, AMapChangeToAnotherMapSwitchesAndAMapNameWithoutExtensionIsIgnored)
{
    struct Case
    {
        std::string field; // the 16 bytes of the name field, cut at the first 0
        const char* world;  // the world switched to, or null for none
    };
    const Case cases[] = {
        {"forestgt.gat", "forestgt.rsw"},
        {"abcdefghijkl.gat", "abcdefghijkl.rsw"}, // 16 bytes, no terminator
        {"abc", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.field);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_GAME);
        g_sessionMgr.m_currentMapName = "harbour";
        Run(PacketWriter(0x0091).Text(c.field, 16).U16(33).U16(44).Done());
        if (c.world)
        {
            EXPECT_STREQ(g_modeMgr.GetNextWorldName(), c.world);
            EXPECT_EQ(g_sessionMgr.m_playerStates[0], 33);
            EXPECT_EQ(g_sessionMgr.m_playerStates[1], 44);
            EXPECT_NE(g_windowMgr.GetWindow(6), nullptr); // made even without the window classes' hook
                }
        else
        {
            EXPECT_STREQ(g_modeMgr.GetNextWorldName(), "");
            EXPECT_EQ(g_sessionMgr.m_currentMapName, "harbour");
        }
    }
}

TEST_F(GamePackets, WeightWarningsFollowTheShareCarriedInTheirOrder)
{
    struct Step
    {
        int param;
        int value;
        std::vector<int> lines; // message strings shown, in order
    };
    ScopedRestore<int> threshold(g_sessionMgr.m_weightWarningPercent, 50);
    ScopedRestore<int> weight(g_sessionMgr.m_weight, 0);
    ScopedRestore<int> maximum(g_sessionMgr.m_maxWeight, 0);
    const Step steps[] = {
        {25, 10000, {}},        // maximum 1000
        {24, 4500, {}},         // 45%
        {24, 9500, {3311, 307}}, // 95%: past the share, then past 90
        {24, 9400, {}},         // 94%
        {24, 4000, {308, 309}}, // 40%: back under both
        {24, 12345, {3311, 307}},
        {25, 30000, {308, 309}}, // a larger maximum: 41%
    };
    for (const Step& s : steps)
    {
        SCOPED_TRACE(s.value);
        RecordingChatWnd::s_lines.clear();
        Run(PacketWriter(0x00B0).U16(static_cast<uint32_t>(s.param)).U32(static_cast<uint32_t>(s.value)).Done());
        std::vector<std::string> expected;
        for (int id : s.lines)
            expected.push_back(id == 3311 ? std::string("m3311 50%") : MsgStr(id));
        std::vector<std::string> seen;
        for (const auto& line : RecordingChatWnd::s_lines)
            seen.push_back(line.first);
        EXPECT_EQ(seen, expected);
    }
    EXPECT_EQ(g_sessionMgr.m_weight, 1234);
    EXPECT_EQ(g_sessionMgr.m_maxWeight, 3000);

    // The largest weight the packet can give still counts as a share past both marks.
    RecordingChatWnd::s_lines.clear();
    Run(PacketWriter(0x00B0).U16(24).U32(0x7FFFFFFF).Done());
    EXPECT_EQ(RecordingChatWnd::s_lines.size(), 2u);
    EXPECT_EQ(g_sessionMgr.m_weight, 214748364);
}

TEST_F(GamePackets, PlainParametersAreKeptAndAChatBanIsAnnounced)
{
    ScopedRestore<std::array<int, CSessionMgr::kPlainParamCount>> params(g_sessionMgr.m_plainParams, {});
    const struct
    {
        int param, value;
        bool kept;
        const char* line; // the chat line shown, none when null
    } cases[] = {
        {0, 7, true, nullptr},   {3, 8, true, nullptr},  {41, 9, true, nullptr},
        {54, 10, true, nullptr}, {9, 11, true, nullptr}, {12, 12, true, nullptr},
        {4, -5, true, "m664 5 min"}, // banned for five minutes
        {4, 3, true, "m665"},         // the ban is over
        {40, 13, false, nullptr},     // not a plain value
        {55, 14, false, nullptr},     // the level-up effect, not a value
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.param);
        RecordingChatWnd::s_lines.clear();
        const auto before = g_sessionMgr.m_plainParams;
        Run(PacketWriter(0x00B0).U16(static_cast<uint32_t>(c.param)).U32(static_cast<uint32_t>(c.value)).Done());
        auto expected = before;
        if (c.kept)
            expected[static_cast<size_t>(c.param)] = c.value;
        EXPECT_EQ(g_sessionMgr.m_plainParams, expected);
        if (c.line)
        {
            ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u);
            EXPECT_EQ(RecordingChatWnd::s_lines[0], (std::pair<std::string, uint32_t>{c.line, 0xFFFF}));
        }
        else
            EXPECT_TRUE(RecordingChatWnd::s_lines.empty());
    }
}

TEST(GamePacketsOnMap, AnActorInViewTakesItsNewJobAndItsValueOfKindFour)
{
    // An actor that keeps what the packets set.
    class ValueActor : public CGameActor
    {
    public:
        void SetJobAndSex(int job, int, int) override { jobs.push_back(job); }
        void SetValue4(int value) override { values.push_back(value); }
        std::vector<int> jobs, values;
    };
    GameModeOnMap map(std::vector<std::string>(8, "........"));
    auto* actor = new ValueActor;
    actor->aid = 110007;
    ASSERT_TRUE(map.mode.GetWorld()->AddActor(actor));
    const auto run = [&map](const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(map.mode, PacketReader(bytes)));
    };
    run(PacketWriter(0x01B0).U32(110007).U8(1).U32(1250).Done());
    run(PacketWriter(0x01B0).U32(110008).U8(1).U32(1251).Done()); // not in view
    run(PacketWriter(0x01AB).U32(110007).U16(4).U32(static_cast<uint32_t>(-30)).Done());
    run(PacketWriter(0x01AB).U32(110007).U16(3).U32(99).Done()); // another kind
    EXPECT_EQ(actor->jobs, std::vector<int>{1250});
    EXPECT_EQ(actor->values, std::vector<int>{-30});
}

TEST_F(GamePackets, MapPropertiesSetTheCurrentMapsRulesAndAreAcknowledged)
{
    ASSERT_NE(CMapPropertyMgr::CreateInstance(), nullptr);
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));

    Run(PacketWriter(0x099B).U16(77).U32(0x105).Done()); // bits 0, 2 and 8
    CMapPropertyMgr* properties = CMapPropertyMgr::GetInstance();
    EXPECT_TRUE(properties->Has(77, 7));
    EXPECT_FALSE(properties->Has(77, 8));
    EXPECT_TRUE(properties->Has(77, 9));
    EXPECT_TRUE(properties->Has(77, 20));
    EXPECT_EQ(g_sessionMgr.m_mapPropertyType, 77);
    ASSERT_EQ(RecordingChatWnd::s_lines.size(), 1u);
    EXPECT_EQ(RecordingChatWnd::s_lines[0].first, MsgStr(1772));
    ASSERT_TRUE(server.WaitForPacket(0x0447, 2000));
    CMapPropertyMgr::DestroyInstance();
}

// A rider of the jobs that may not ride everywhere is told once per rule that holds when
// the map's properties lack the riding permission (bit 10); with it nothing is said.
TEST_F(GamePackets, RidersAreWarnedOnMapsThatForbidRiding)
{
    ASSERT_NE(CMapPropertyMgr::CreateInstance(), nullptr);
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));
    ScopedRestore<int> job{g_sessionMgr.m_jobId, 0};
    ScopedRestore<uint32_t> option{g_sessionMgr.m_playerOption, 0};
    const struct
    {
        int job;
        uint32_t bits;
        size_t warnings;
    } cases[] = {
        {4302, 0x000, 2}, // its base job and the job itself
        {4047, 0x000, 1},
        {4239, 0x000, 2},
        {4241, 0x000, 2},
        {4302, 0x400, 0}, // riding allowed here
        {12, 0x000, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.job);
        RecordingChatWnd::s_lines.clear();
        g_sessionMgr.m_jobId = c.job;
        Run(PacketWriter(0x099B).U16(78).U32(c.bits).Done());
        ASSERT_EQ(RecordingChatWnd::s_lines.size(), c.warnings);
        for (const auto& [text, colour] : RecordingChatWnd::s_lines)
        {
            EXPECT_EQ(text, MsgStr(2381));
            EXPECT_EQ(colour, 0xFFFF64u);
        }
    }
    CMapPropertyMgr::DestroyInstance();
}

// The server's open-window request: kind 0 asks the server for the bank with the player's
// account, kinds 2 and 3 open the captcha registration and the macro report, and any other
// kind does nothing.
TEST_F(GamePackets, TheOpenWindowRequestAsksForTheBankOrOpensItsWindow)
{
    LoopbackServer server;
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    ASSERT_TRUE(mapclient::Connect(server));
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 0x01020304};
    Run(PacketWriter(0x0A38).U8(0).Done());
    LoopbackServer::Packet asked;
    ASSERT_TRUE(server.WaitForPacket(0x09AB, 2000, &asked));
    EXPECT_EQ(asked.bytes, (std::vector<uint8_t>{0xAB, 0x09, 0x04, 0x03, 0x02, 0x01}));

    const size_t windows = g_windowMgr.m_windowList.size();
    Run(PacketWriter(0x0A38).U8(9).Done());
    EXPECT_EQ(g_windowMgr.m_windowList.size(), windows);
    // The acknowledgement of a map property packet marks the end: had kind 9 sent
    // anything, it would stand before it.
    Run(PacketWriter(0x099B).U16(1).U32(0).Done());
    ASSERT_TRUE(server.WaitForPacket(0x0447, 2000));
    EXPECT_EQ(server.Received().size(), 2u);

    for (const int kind : {2, 3})
        Run(PacketWriter(0x0A38).U8(static_cast<uint32_t>(kind)).Done());
    EXPECT_NE(g_windowMgr.GetWindow(284), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(286), nullptr);
}

TEST(GamePacketHelpers, UnpackFieldsFoldJobsAndCheckNames)
{
    const uint8_t all[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const uint8_t ones[6] = {0x00, 0x40, 0x10, 0x04, 0x01, 0x21};
    const PackedMove a = UnpackMoveData(all), b = UnpackMoveData(ones);
    EXPECT_EQ((std::vector<int>{a.srcX, a.srcY, a.dstX, a.dstY, a.subX, a.subY}),
              (std::vector<int>{1023, 1023, 1023, 1023, 15, 15}));
    EXPECT_EQ((std::vector<int>{b.srcX, b.srcY, b.dstX, b.dstY, b.subX, b.subY}), (std::vector<int>{1, 1, 1, 1, 2, 1}));
    const PackedCell cell = UnpackCell(ones, 2);
    EXPECT_EQ(cell.x + cell.y + cell.direction, 0); // fewer than three bytes: nothing read

    EXPECT_EQ(GetJobFixedSex(4021, 1), 0);
    EXPECT_EQ(GetJobFixedSex(4001, 0), 0);
    EXPECT_EQ(GetJobFixedSex(19, 0), 1);
    EXPECT_FALSE(IsUntrackedStatus(41));
    EXPECT_TRUE(IsUntrackedStatus(42));
    EXPECT_EQ(GetBaseJob(4302), 4047);
    EXPECT_EQ(GetBaseJob(4023), 0);
    EXPECT_EQ(GetBaseJob(4300), 4300);
    EXPECT_EQ(GetBaseJob(0), 0);

    for (const char* good : {"01", "theme_of_night", "abcdefghijklmnopqrstuvwx"})
        EXPECT_TRUE(IsPlainMusicName(good)) << good;
    for (const char* bad : {"", "..", "..\\..\\x", "a/b", "c:tune", "abcdefghijklmnopqrstuvwxy"})
        EXPECT_FALSE(IsPlainMusicName(bad)) << bad;

    EXPECT_EQ(CGameMode::ParseFogColour("0x102030"), 0x102030u);
    EXPECT_EQ(CGameMode::ParseFogColour("102030"), 0x2030u);
    EXPECT_EQ(CGameMode::ParseFogColour("0xZZ10"), 0x10u);
}

namespace
{

TEST_F(GamePackets, LevelParametersShowTheLevelUpEffectAndTheParameterMapKeepsItsIds)
{
    // Parameters 11 and 55 do what packet 0x00B1 does with that id and value.
    CPacketDispatch& dispatch = CPacketDispatch::Instance();
    const CPacketDispatch::Handler before = TestAccess<CPacketDispatch>::GetHandler(dispatch, 0x00B1);
    std::vector<std::pair<int, int>> effects;
    dispatch.SetHandler(0x00B1, [&effects](CGameMode&, const PacketReader& p) {
        effects.emplace_back(static_cast<int>(p.U16(2)), p.I32(4));
    });
    Run(PacketWriter(0x00B0).U16(11).U32(static_cast<uint32_t>(-3)).Done());
    Run(PacketWriter(0x00B0).U16(55).U32(70).Done());
    dispatch.SetHandler(0x00B1, before);
    EXPECT_EQ(effects, (std::vector<std::pair<int, int>>{{11, -3}, {55, 70}}));

    // 219..233 go into the parameter map; the ids either side do not.
    ScopedRestore<std::map<int, int>> map(g_sessionMgr.m_intTable, {});
    for (const int id : {218, 219, 226, 233, 234})
        Run(PacketWriter(0x00B0).U16(static_cast<uint32_t>(id)).U32(static_cast<uint32_t>(id + 1000)).Done());
    EXPECT_EQ(g_sessionMgr.m_intTable, (std::map<int, int>{{219, 1219}, {226, 1226}, {233, 1233}}));
}

TEST_F(GamePackets, TheRankingBoardRecordGoesToTheSessionOnce)
{
    struct RankingHost : CSessionHost
    {
        std::vector<std::vector<uint8_t>> boards;
        bool HasSchedule(int id) override { return id < static_cast<int>(boards.size()); }
        int AddRankingSchedule(uint32_t, const uint8_t* block88) override
        {
            boards.emplace_back(block88, block88 + 88);
            return static_cast<int>(boards.size()) - 1;
        }
    } host;
    CSessionHost& before = g_sessionMgr.Host();
    ScopedRestore<int> schedule(g_sessionMgr.m_rankingScheduleId, -1);
    g_sessionMgr.SetHost(&host);
    const std::vector<uint8_t> board = PacketWriter(0x0AF6).U16(2).Zero(40).Text("Ann", 24).Zero(20).Done();
    ASSERT_EQ(board.size(), 88u);
    Run(board);
    Run(board); // the board already shows: no second one
    g_sessionMgr.SetHost(&before);
    ASSERT_EQ(host.boards.size(), 1u);
    EXPECT_EQ(host.boards[0], board);
}

} // namespace
