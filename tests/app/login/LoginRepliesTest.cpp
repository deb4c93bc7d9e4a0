#include "app/CCommandLine.h"
#include "app/CClientConfig.h"
#include "app/CModeMgr.h"
#include "app/ClientMain.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketIdGenerator.h"
#include "app/net/PacketWriter.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"

#include "tests/support/CLoginModeAccess.h"
#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/RecordWriters.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScriptedAccountServer.h"
#include "tests/support/ScriptedCharServer.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

class LoginReplies : public testing::Test
{
protected:
    void SetUp() override
    {
        // Message texts that show what was filled in.
        g_loginServices.msgStr = [](int id) {
            switch (id)
            {
            case 449:
                return std::string("barred until %s");
            case 3453:
                return std::string("%d h %d m");
            default:
                return "M" + std::to_string(id);
            }
        };
        mode.OnInit("login.rsw");
    }

    void Receive(const std::vector<uint8_t>& bytes)
    {
        CVelConnection* conn = InstanceCVelConnection();
        std::vector<uint8_t> all(static_cast<size_t>(conn->GetRecvSize()));
        conn->Recv(all.data(), static_cast<int>(all.size()), true);
        all.insert(all.end(), bytes.begin(), bytes.end());
        conn->PushFrontRecv(static_cast<int>(all.size()), all.data());
        mode.RunPass();
    }

    static std::vector<uint8_t> Records(PacketWriter w, const std::vector<CHARACTER_INFO2>& chars)
    {
        for (const auto& c : chars)
        {
            uint8_t bytes[CHARACTER_INFO2::kSize];
            fixtures::WriteCharacterRecord(c, bytes);
            w.Bytes(bytes, sizeof bytes);
        }
        return w.Done();
    }

    const LoginBox& LastBox() const { return env.windows.boxes.back(); }

    LoginTestEnvironment env;
    CLoginMode mode;
};

struct RefusalCase
{
    std::vector<uint8_t> packet;
    int msgId;
    std::string text;
    int pending;
};

class LoginRefusals : public LoginReplies, public testing::WithParamInterface<RefusalCase>
{
};

} // namespace

TEST_P(LoginRefusals, ShowTheirMessageAndReturn)
{
    const RefusalCase& c = GetParam();
    Receive(c.packet);
    ASSERT_FALSE(env.windows.boxes.empty());
    EXPECT_EQ(LastBox().msgId, c.msgId);
    EXPECT_EQ(LastBox().text, c.text);
    EXPECT_EQ(mode.GetPendingState(), c.pending);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LoginRefusals,
    testing::Values(
        RefusalCase{PacketWriter(0x006A).U8(0).Zero(20).Done(), 6, "M6", 3},
        RefusalCase{PacketWriter(0x006A).U8(7).Zero(20).Done(), 439, "M439", 3},
        RefusalCase{PacketWriter(0x006A).U8(77).Zero(20).Done(), 9, "M9(77)", 3},
        RefusalCase{PacketWriter(0x006A).U8(6).Text("2027-01-01 12:00:00ABCDEFG", 20).Done(), 449,
                    "barred until 2027-01-01 12:00:00", 3},
        RefusalCase{PacketWriter(0x0B02).U32(6).Text("2027-01-01 12:00:00ABCDEFG", 20).Done(), 449,
                    "barred until 2027-01-01 12:00:00A", 3},
        RefusalCase{PacketWriter(0x083E).U32(5062).Zero(20).Done(), 266, "M266", 3},
        RefusalCase{PacketWriter(0x0B02).U32(5300).Zero(20).Done(), 3534, "M3534", 3},
        RefusalCase{PacketWriter(0x09A5).U8(36).U32(3661).Done(), 3453, "1 h 2 m", 3},
        RefusalCase{PacketWriter(0x09A5).U8(36).U32(7200).Done(), 3453, "2 h 0 m", 3},
        RefusalCase{PacketWriter(0x0ACA).U8(2).Done(), 3197, "M3197(2)", 3},
        RefusalCase{PacketWriter(0x0ACA).U8(8).Done(), 3202, "M3202(8)", 3},
        RefusalCase{PacketWriter(0x0ACD).U8(101).Text("tomorrow", 20).Done(), 449, "barred until tomorrow(101)", 3},
        RefusalCase{PacketWriter(0x0ACD).U8(100).Zero(20).Done(), 3202, "M3202(100)", 3},
        RefusalCase{PacketWriter(0x0081).U8(8).Done(), 440, "M440(8)", 3},
        RefusalCase{PacketWriter(0x0081).U8(99).Done(), 3, "M3(99)", 3},
        RefusalCase{PacketWriter(0x006C).U8(118).Done(), 3818, "M3818", 6},
        RefusalCase{PacketWriter(0x006C).U8(1).Done(), 208, "M208", 3},
        RefusalCase{PacketWriter(0x006E).U8(12).Done(), 2018, "M2018", 8}, // back to the making window
        RefusalCase{PacketWriter(0x0070).U8(0).Done(), 303, "M303", 7},
        RefusalCase{PacketWriter(0x0074).U8(0).Done(), 9, "M9", 3},
        RefusalCase{PacketWriter(0x0AE3).LengthField().U32(600).Text("detail", 20).Zero(2).Done(), 7,
                    "M7(600) [detail]", 3},
        RefusalCase{PacketWriter(0x01F1).LengthField().Text("server says no", 14).Done(), 0, "server says no", 3}));

TEST_F(LoginReplies, ThirdWrongPasswordInARowEndsTheProgramForServiceZero)
{
    auto wrong = PacketWriter(0x006A).U8(1).Zero(20).Done();
    Receive(wrong);
    Receive(wrong);
    EXPECT_EQ(env.windows.BoxIds(), (std::vector<int>{267, 267}));
    EXPECT_TRUE(g_modeMgr.IsRunning());
    Receive(wrong);
    EXPECT_EQ(LastBox().msgId, 0);
    EXPECT_NE(LastBox().text.find("3"), std::string::npos);
    EXPECT_FALSE(g_modeMgr.IsRunning());
}

TEST_F(LoginReplies, AcceptanceStartsTheWrongPasswordCountAgain)
{
    auto wrong = PacketWriter(0x006A).U8(1).Zero(20).Done();
    ScriptedAccountServer server;
    Receive(wrong);
    Receive(wrong);
    Receive(server.Acceptance());
    Receive(wrong);
    EXPECT_EQ(LastBox().msgId, 267);
    EXPECT_TRUE(g_modeMgr.IsRunning());
}

TEST_F(LoginReplies, SignInAnswersKeepOrLeaveTheCodeWindow)
{
    Receive(PacketWriter(0x0AE3).LengthField().U32(400).Zero(20).Zero(2).Done());
    EXPECT_TRUE(env.windows.IsWindowOpen(CLoginMode::WND_LOGIN_OTP));
    EXPECT_TRUE(env.windows.boxes.empty());
    Receive(PacketWriter(0x0AE3).LengthField().U32(500).Zero(20).Zero(2).Done());
    EXPECT_EQ(LastBox().msgId, 1752);
    EXPECT_EQ(LastBox().type, 5);
    EXPECT_TRUE(env.windows.IsWindowOpen(CLoginMode::WND_LOGIN_OTP));
    EXPECT_EQ(mode.GetPendingState(), -1);

    Receive(PacketWriter(0x0AD1).LengthField().U32(800).Done());
    EXPECT_EQ(LastBox().msgId, 3440);
    EXPECT_EQ(LastBox().text, "M3440");
    EXPECT_TRUE(LastBox().lastFlag);
    EXPECT_NE(LastBox().title, env.windows.boxes.front().title);
    EXPECT_FALSE(env.windows.IsWindowOpen(CLoginMode::WND_LOGIN_OTP));
    EXPECT_EQ(mode.GetPendingState(), 3);
}

TEST_F(LoginReplies, SignInTokenIsKeptAndBounded)
{
    std::string token(600, 'k');
    Receive(PacketWriter(0x0AE3).LengthField().U32(0).Zero(20).Text(token, token.size()).Done());
    EXPECT_EQ(mode.GetPendingState(), 4);
    EXPECT_EQ(std::string(g_loginSession.signInToken, CLoginSession::kTokenSize), std::string(500, 'k'));
}

TEST_F(LoginReplies, AcceptanceStoresTheAccountAndAtMostAHundredServers)
{
    ScriptedAccountServer server;
    server.sexByte = 11;
    for (int i = 0; i < 101; ++i)
        server.servers.push_back(ScriptedAccountServer::LocalRecord(("S" + std::to_string(i)).c_str(), 7000));
    Receive(server.Acceptance());
    EXPECT_EQ(mode.GetServerCount(), 100);
    EXPECT_STREQ(mode.GetServer(99).name, "S99");
    EXPECT_EQ(g_loginSession.accountId, server.accountId);
    EXPECT_EQ(g_loginSession.sex, 1);
    EXPECT_EQ(g_loginSession.accountSex, 1);
    EXPECT_EQ(mode.GetPendingState(), 6);

    // The login without records keeps the list it had.
    Receive(PacketWriter(0x0B07).LengthField().Zero(43).Done());
    EXPECT_EQ(mode.GetServerCount(), 100);

    mode.SendMsg(CLoginMode::LOGIN_MSG_SELECT_SERVER, 99);
    EXPECT_STREQ(g_charServerAddr.ip, "127.0.0.1");
    EXPECT_EQ(g_charServerAddr.port, 7000);
    EXPECT_EQ(g_loginSession.selectedServerName, "S99");
    EXPECT_EQ(mode.GetPendingState(), 5);
}

// An accepted login gives the away reply its default text and the name balloons the
// session's flag; the services whose flags are their own keep them.
TEST_F(LoginReplies, AcceptanceSetsTheAwayTextAndTheNameBalloonFlags)
{
    std::vector<std::string> awayTexts;
    g_loginServices.setAwayText = [&](const std::string& text) { awayTexts.push_back(text); };
    ScopedRestore<CClientConfig> config(g_clientConfig, g_clientConfig);
    struct Case
    {
        int serviceType;
        bool sessionFlag;
        bool flags;
    };
    for (const Case& c : {Case{0, false, false}, Case{0, true, true}, Case{6, true, false}, Case{1, false, true}})
    {
        ScopedRestore<int> service(g_serviceType, c.serviceType);
        g_clientConfig.nameBalloonA = g_clientConfig.nameBalloonB = true;
        g_loginSession.balloonFlag = c.sessionFlag;
        ScriptedAccountServer server;
        Receive(server.Acceptance());
        EXPECT_EQ(g_clientConfig.nameBalloonA, c.flags) << c.serviceType << " " << c.sessionFlag;
        EXPECT_EQ(g_clientConfig.nameBalloonB, c.flags) << c.serviceType << " " << c.sessionFlag;
    }
    EXPECT_EQ(awayTexts, std::vector<std::string>(4, "M940"));
    // The replay's start takes the flags the same way.
    ScopedRestore<int> service(g_serviceType, 0);
    g_clientConfig.nameBalloonA = g_clientConfig.nameBalloonB = true;
    g_loginSession.balloonFlag = false;
    g_loginStartState = 29;
    mode.OnInit("login.rsw");
    EXPECT_FALSE(g_clientConfig.nameBalloonA);
    EXPECT_FALSE(g_clientConfig.nameBalloonB);
}

// The character server's word on the inventory's extra places waits for the game; a value
// the game would not take is not kept either.
TEST_F(LoginReplies, TheInventoryExtensionIsKeptWithinItsRange)
{
    for (const auto& [sent, kept] : std::vector<std::pair<int, int>>{{40, 40}, {101, 40}, {-3, 40}, {0, 0}, {100, 100}})
    {
        Receive(PacketWriter(0x0B18).U16(static_cast<uint16_t>(sent)).Done());
        EXPECT_EQ(g_loginSession.inventoryExpansion, kept) << sent;
    }
    mode.OnInit("login.rsw");
    EXPECT_EQ(g_loginSession.inventoryExpansion, -1) << "a new login mode has been told nothing yet";
}

TEST_F(LoginReplies, CharacterPagesAreNormalisedAndEndTheListOnAShortPage)
{
    g_loginSession.accountSex = 1;
    auto a = ScriptedCharServer::Character(1, "A", 0, "izlude.gat");
    a.deleteTime = 86400;
    auto b = ScriptedCharServer::Character(2, "B", 3, "dunmar.gat");
    b.job = 4003;
    b.clothesColor = 0;
    auto c = ScriptedCharServer::Character(3, "C", 5, "lowen.gat");
    auto d = ScriptedCharServer::Character(4, "D", 1, "brinmar.gat");
    Receive(PacketWriter(0x082D).LengthField().U8(9).U8(3).U8(0).U8(9).U8(12).Zero(20).Done());
    EXPECT_EQ(g_loginSession.slotPremium, 3);
    EXPECT_EQ(g_loginSession.slotUsable, 12);
    const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
    Receive(Records(PacketWriter(0x0B72).LengthField(), {a, b, c}));
    EXPECT_EQ(mode.GetPendingState(), -1);
    EXPECT_EQ(mode.GetCharacterCount(), 0);
    Receive(Records(PacketWriter(0x0B72).LengthField(), {d}));
    EXPECT_EQ(mode.GetPendingState(), 7);
    ASSERT_EQ(mode.GetCharacterCount(), 4);
    EXPECT_EQ(g_loginSession.charCount, 4);
    EXPECT_EQ(mode.GetCharacter(0).sex, 1);
    EXPECT_GE(mode.GetCharacter(0).deleteTime, before + 86400);
    EXPECT_EQ(mode.GetCharacter(1).clothesColor, 1);
    EXPECT_STREQ(mode.GetCharacter(2).mapName, "lowen.rsw");
    EXPECT_EQ(mode.GetHighestUsedSlot(), 5);
}

TEST_F(LoginReplies, OversizedAndMisshapenListsAreRefusedOrCapped)
{
    std::vector<CHARACTER_INFO2> seventy;
    for (int i = 0; i < 70; ++i)
        seventy.push_back(ScriptedCharServer::Character(static_cast<uint32_t>(i + 1), "N", i, "x.gat"));

    // A first-form list longer than the table keeps the first 68.
    Receive(Records(PacketWriter(0x006B).LengthField().Zero(23), seventy));
    EXPECT_EQ(mode.GetCharacterCount(), 68);

    // A page that would pass 68 is dropped with its box; so is a page with a broken size.
    Receive(PacketWriter(0x082D).LengthField().Zero(25).Done());
    for (int i = 0; i < 22; ++i)
        Receive(Records(PacketWriter(0x0B72).LengthField(), {seventy[0], seventy[1], seventy[2]}));
    env.windows.boxes.clear();
    Receive(Records(PacketWriter(0x0B72).LengthField(), {seventy[0], seventy[1], seventy[2]}));
    ASSERT_EQ(env.windows.boxes.size(), 1u);
    EXPECT_EQ(LastBox().text, "CHARACTER_INFO2 Cnt Over 69 / 68");
    Receive(PacketWriter(0x0B72).LengthField().Zero(100).Done());
    EXPECT_EQ(LastBox().text, "CHARACTER_INFO2 size error!! CHARACTER_INFO2 size : 175");
    EXPECT_EQ(mode.GetPendingState(), -1);
}

TEST_F(LoginReplies, PageCountRequestsAreBounded)
{
    CVelConnection* conn = InstanceCVelConnection();
    const unsigned before = conn->GetDroppedSendCount();
    Receive(PacketWriter(0x09A0).U32(0xFFFFFFFFu).Done());
    EXPECT_EQ(conn->GetDroppedSendCount() - before, 23u);
}

TEST_F(LoginReplies, DeletionRemovesEveryRecordOfTheSlotAndCountsThem)
{
    Receive(Records(PacketWriter(0x0448).LengthField(),
                    {ScriptedCharServer::Character(1, "A", 5, "a.gat"), ScriptedCharServer::Character(2, "B", 2, "b.gat"),
                     ScriptedCharServer::Character(3, "C", 5, "c.gat")}));
    g_workCharInfo.slot = 5;
    Receive(PacketWriter(0x006F).Done());
    ASSERT_EQ(mode.GetCharacterCount(), 1);
    EXPECT_STREQ(mode.GetCharacter(0).name, "B");
    g_workCharInfo.slot = 9;
    Receive(PacketWriter(0x006F).Done());
    EXPECT_EQ(mode.GetCharacterCount(), 1);
}

TEST_F(LoginReplies, MadeCharacterIsRefusedWhenTheTableIsFull)
{
    std::vector<CHARACTER_INFO2> full;
    for (int i = 0; i < 68; ++i)
        full.push_back(ScriptedCharServer::Character(static_cast<uint32_t>(i + 1), "N", i, "x.gat"));
    Receive(Records(PacketWriter(0x0448).LengthField(), full));
    uint8_t bytes[CHARACTER_INFO2::kSize];
    fixtures::WriteCharacterRecord(ScriptedCharServer::Character(99, "New", 70, "new_1-1.gat"), bytes);
    Receive(PacketWriter(0x0B6F).Bytes(bytes, sizeof bytes).Done());
    EXPECT_EQ(mode.GetCharacterCount(), 68);
}

TEST_F(LoginReplies, MapNamesThatLeaveTheDataFolderAreRefused)
{
    struct Case
    {
        const char* name;
        bool accepted;
        const char* kept;
    };
    for (const Case& c : {Case{"varnholt.gat", true, "varnholt"}, Case{"abc", true, "abc"},
                          Case{"../../etc.gat", false, ""}, Case{"c:evil.gat", false, ""},
                          Case{"dir\\map.gat", false, ""}, Case{"a/b.gat", false, ""}, Case{".gat", false, ""}})
    {
        env.windows.boxes.clear();
        g_loginSession.mapName.clear();
        CLoginMode fresh;
        fresh.OnInit("login.rsw");
        auto bytes = PacketWriter(0x0071).U32(5).Text(c.name, 16).U8(127).U8(0).U8(0).U8(1).U16(6000).Done();
        InstanceCVelConnection()->PushFrontRecv(static_cast<int>(bytes.size()), bytes.data());
        fresh.RunPass();
        if (c.accepted)
        {
            EXPECT_TRUE(env.windows.boxes.empty()) << c.name;
            EXPECT_EQ(g_loginSession.mapName, c.kept);
            EXPECT_EQ(fresh.GetPendingState(), 12);
            EXPECT_STREQ(g_zoneServerAddr.ip, "127.0.0.1");
            EXPECT_EQ(g_zoneServerAddr.port, 6000);
        }
        else
        {
            ASSERT_FALSE(env.windows.boxes.empty()) << c.name;
            EXPECT_EQ(LastBox().msgId, 9);
            EXPECT_EQ(fresh.GetPendingState(), 3);
            EXPECT_TRUE(g_loginSession.mapName.empty());
        }
    }
}

TEST_F(LoginReplies, MapAcceptanceUnpacksTheCellAndSwitchesToTheGame)
{
    g_loginSession.mapName = "izlude";
    Receive(PacketWriter(0x0073).U32(777).U8(0x12).U8(0x34).U8(0x56).Zero(2).Done());
    EXPECT_EQ(g_loginSession.cellX, 72);
    EXPECT_EQ(g_loginSession.cellY, 837);
    EXPECT_EQ(g_loginSession.direction, 6);
    EXPECT_EQ(g_loginSession.serverTime, 777u);
    EXPECT_STREQ(g_modeMgr.GetWorldName(), "");
    EXPECT_EQ(mode.GetRunFlag(), 0);
}

TEST_F(LoginReplies, BrokenStreamClosesTheConnectionAndReturnsToLogin)
{
    Receive(PacketWriter(0x0C00).U16(2).Zero(10).Done());
    mode.RunPass();
    ASSERT_FALSE(env.windows.boxes.empty());
    EXPECT_EQ(LastBox().msgId, 2);
    EXPECT_EQ(mode.GetPendingState(), 3);
    EXPECT_EQ(InstanceCVelConnection()->GetRecvSize(), 0);
}

TEST_F(LoginReplies, UnknownIdsDropTheQueueAndIgnoredIdsAreSkipped)
{
    auto ignored = PacketWriter(0x0187).U32(1).Done();
    auto notice = PacketWriter(0x023D).U32(0).Done();
    std::vector<uint8_t> stream = ignored;
    stream.insert(stream.end(), notice.begin(), notice.end());
    Receive(stream);
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1020});

    auto unknown = PacketWriter(0x0C00).LengthField().Zero(4).Done();
    stream = unknown;
    stream.insert(stream.end(), notice.begin(), notice.end());
    Receive(stream);
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1020});
    EXPECT_EQ(InstanceCVelConnection()->GetRecvSize(), 0);
}

// The shutdown notice shows its time and hands the countdown of the time left on.
TEST_F(LoginReplies, TheShutdownNoticeShowsItsTimeAndStartsTheCountdown)
{
    std::vector<std::pair<int32_t, int32_t>> countdowns;
    ScopedRestore<std::function<void(int32_t, int32_t)>> hook{
        g_shellHooks.session.startShutdownCountdown,
        [&countdowns](int32_t target, int32_t value) { countdowns.emplace_back(target, value); }};
    Receive(PacketWriter(0x0986).U32(1700003600).U32(1700000000).Done());
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{2348});
    EXPECT_EQ(countdowns, (std::vector<std::pair<int32_t, int32_t>>{{1700003600, 1700000000}}));
}

TEST_F(LoginReplies, PasswordIsWipedOnceTheKeyLoginIsSent)
{
    mode.SendMsg(CLoginMode::LOGIN_MSG_SET_PASSWORD, reinterpret_cast<intptr_t>("secret"));
    EXPECT_FALSE(TestAccess<CLoginMode>::IsPasswordWiped(mode));
    Receive(PacketWriter(0x01DC).LengthField().U32(0x01020304).Done());
    EXPECT_TRUE(TestAccess<CLoginMode>::IsPasswordWiped(mode));
}

// The launcher's "pc" word reaches the key login the account server reads: service 5 adds
// 10 to the chosen account-server index in the request's last byte.
TEST_F(LoginReplies, ThePcWordOfTheCommandLineMarksTheKeyLoginOfServiceFive)
{
    ScopedRestore service(g_serviceType, 5);
    ScopedRestore commandLine(g_commandLine);
    LoopbackServer server;
    server.Start();
    for (const char* line : {"1vel1", "1vel1 pc"})
    {
        g_commandLine.Parse(line);
        CopyLoginConfig();
        CVelConnection* conn = InstanceCVelConnection();
        ServerAddr address;
        address.SetIp("127.0.0.1");
        address.port = server.Port();
        const int connections = server.ConnectionCount();
        ASSERT_TRUE(conn->Connect(address));
        g_packetIdGenerator->Step(2);
        ASSERT_TRUE(server.WaitForConnections(connections + 1, kWaitMs));
        mode.SendMsg(CLoginMode::LOGIN_MSG_SELECT_ACCOUNT_SERVER, 2);
        mode.SendMsg(CLoginMode::LOGIN_MSG_SET_PASSWORD, reinterpret_cast<intptr_t>("secret"));
        Receive(PacketWriter(0x01DC).LengthField().U32(0x01020304).Done());
        LoopbackServer::Packet login;
        ASSERT_TRUE(WaitUntil([&] {
            conn->Poll();
            return server.WaitForPacket(0x01FA, 1, &login) && login.connection == connections + 1;
        })) << line;
        ASSERT_EQ(login.bytes.size(), 48u);
        EXPECT_EQ(login.bytes[47], std::string(line) == "1vel1" ? 2 : 12) << line;
        conn->Disconnect();
    }
}

// Each 24-byte entry of the blocked list is a character id and its reason; a short tail
// is dropped, and a new list replaces the old one.
TEST_F(LoginReplies, TheBlockedListKeepsEachCharactersIdAndReason)
{
    const uint8_t reason[20] = {'o', 'n', ' ', 'h', 'o', 'l', 'd'};
    Receive(PacketWriter(0x020D).LengthField().U32(150001).Bytes(reason, 20).U32(150009).Bytes(reason, 20).U16(7).Done());
    ASSERT_EQ(g_loginSession.blockList.size(), 2u);
    EXPECT_EQ(g_loginSession.blockList[0].charId, 150001u);
    EXPECT_EQ(g_loginSession.blockList[0].text, "on hold");
    EXPECT_EQ(g_loginSession.blockList[1].charId, 150009u);
    Receive(PacketWriter(0x020D).LengthField().Done());
    EXPECT_TRUE(g_loginSession.blockList.empty());
}
