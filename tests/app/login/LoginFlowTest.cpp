#include "app/CCashCategorySetting.h"
#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"
#include "foundation/shell/AppGlobals.h"
#include "foundation/shell/CShellHooks.h"

#include "tests/support/LoginFlowDriver.h"
#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScriptedAccountServer.h"
#include "tests/support/ScriptedCharServer.h"
#include "tests/support/ScriptedMapServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The game mode's stand-in: notes the world it was given and ends the program.
class RecordingGameMode : public CMode
{
public:
    static std::string s_world;
    void OnInit(const char* worldName) override { s_world = worldName; }
    int OnRun() override
    {
        g_modeMgr.Quit();
        return 1;
    }
};
std::string RecordingGameMode::s_world;

void FlowXor32(const uint8_t* in, uint8_t* out)
{
    for (int i = 0; i < 32; ++i)
        out[i] = static_cast<uint8_t>(in[i] ^ 0x5A);
}

class LoginFlowThreads : public testing::Test
{
protected:
    void SetUp() override
    {
        g_loginServices.encryptLoginBlock32 = FlowXor32;
        RecordingGameMode::s_world.clear();
        g_modeMgr.SetFactory(CModeMgr::MODE_LOGIN, [] { return new CLoginMode; });
        g_modeMgr.SetFactory(CModeMgr::MODE_GAME, [] { return new RecordingGameMode; });
    }

    CLoginMode* Mode() { return static_cast<CLoginMode*>(g_modeMgr.GetLoginMode()); }
    void RunFlow(bool keyLogin);

    LoginTestEnvironment env;
};

} // namespace

void LoginFlowThreads::RunFlow(bool keyLogin)
{
    ScriptedMapServer map;
    map.Start();
    ScriptedCharServer chars;
    chars.mapPort = map.Port();
    chars.characters = {ScriptedCharServer::Character(150001, "Alpha", 0, "izlude.gat"),
                        ScriptedCharServer::Character(150002, "Bravo", 2, "varnholt.gat"),
                        ScriptedCharServer::Character(150003, "Charlie", 5, "dunmar.gat"),
                        ScriptedCharServer::Character(150004, "Delta", 7, "lowen.gat")};
    chars.Start();
    ScriptedAccountServer accounts;
    accounts.servers = {ScriptedAccountServer::LocalRecord("Velkaris", chars.Port())};
    accounts.Start();

    loginflow::PointAt(accounts, keyLogin);
    // A launcher's user id gives way to the account typed in the login window.
    g_loginSession.launcherUserId = "fromthelauncher";

    std::vector<std::pair<int, int>> flags;
    g_shellHooks.session.setStateFlag = [&flags](int key, int value) { flags.emplace_back(key, value); };
    loginflow::PlayThrough(env.windows, 5);
    // The cash window was left on its fifth category before this login.
    CCashCategorySetting::Write(4);
    int charServerEntries = 0;
    ScopedRestore bookings(g_loginServices.charServerEntry, [&charServerEntries] { ++charServerEntries; });
    std::vector<std::string> pingLogEntries;
    ScopedRestore pingLog(g_loginServices.noteMapEntry,
                          [&pingLogEntries](const std::string& server, const std::string& ip, const std::string& map) {
                              pingLogEntries.push_back(server + " " + ip + " " + map);
                          });

    g_modeMgr.Run(CModeMgr::MODE_LOGIN, "login.rsw");

    std::string seen;
    for (const auto& b : env.windows.boxes)
        seen += std::to_string(b.msgId) + ":" + b.text + " ";
    ASSERT_FALSE(env.windows.WatchdogFired()) << "boxes: " << seen;
    EXPECT_TRUE(env.windows.boxes.empty());
    EXPECT_EQ(RecordingGameMode::s_world, "dunmar.rsw");
    EXPECT_EQ(g_loginSession.accountId, 2000001u);
    EXPECT_EQ(g_loginSession.loginId1, 0x11223344u);
    EXPECT_EQ(g_loginSession.sex, 1);
    EXPECT_EQ(g_loginSession.charId, 150003u);
    EXPECT_EQ(g_loginSession.mapName, "dunmar");
    EXPECT_TRUE(g_loginSession.hasCharacter);
    EXPECT_STREQ(g_loginSession.character.name, "Charlie");
    EXPECT_EQ(g_loginSession.character.sex, 1); // 99 stood for the account's sex
    EXPECT_EQ(g_loginSession.cellX, 72);
    EXPECT_EQ(g_loginSession.cellY, 837);
    EXPECT_EQ(g_loginSession.direction, 6);
    EXPECT_EQ(g_loginSession.serverTime, 123456u);
    // Entering the character server let go of the last character's party-booking data.
    EXPECT_EQ(charServerEntries, 1);
    // The ping log hears of the entry once, with the server chosen and the map server's address.
    EXPECT_EQ(pingLogEntries, std::vector<std::string>{"Velkaris 127.0.0.1 dunmar"});
    ASSERT_EQ(g_loginSession.charNames.size(), 68u);
    EXPECT_EQ(g_loginSession.charNames[3], "Delta");

    // Requests are held from the entry request to the acceptance; every closed connection
    // clears the map-loaded value.
    auto at = [&flags](std::pair<int, int> f) { return std::find(flags.begin(), flags.end(), f) - flags.begin(); };
    EXPECT_LT(at({17, 1}), at({11, 1}));
    EXPECT_LT(at({11, 1}), at({17, 0}));
    EXPECT_LT(at({17, 0}), static_cast<long>(flags.size()));
    EXPECT_LT(at({5, 0}), static_cast<long>(flags.size()));

    // The map-server connection stays open for the game, with nothing held back.
    CVelConnection* conn = InstanceCVelConnection();
    EXPECT_TRUE(conn->IsOpen());
    EXPECT_FALSE(conn->IsHoldingSends());

    // What the servers saw, read back through the packet-id sequence.
    auto signIn = accounts.signIn.Received();
    ASSERT_EQ(signIn.size(), 1u);
    EXPECT_EQ(signIn[0].id, 0x0ACF);
    auto account = accounts.account.Received();
    if (keyLogin)
    {
        ASSERT_EQ(account.size(), 2u);
        EXPECT_EQ(account[0].id, 0x01DB);
        EXPECT_EQ(account[1].id, 0x01DD);
    }
    else
    {
        // The token from the sign-in server logs in, with the machine's identity texts.
        ASSERT_EQ(account.size(), 1u);
        EXPECT_EQ(account[0].id, 0x0825);
        PacketReader r(account[0].bytes);
        EXPECT_EQ(r.Text(9, 51), "tester");
        EXPECT_EQ(r.Text(92, account[0].bytes.size() - 92), accounts.token);
        EXPECT_EQ(r.Text(60, 17).size(), 17u);
    }
    LoopbackServer::Packet enter;
    ASSERT_TRUE(chars.server.WaitForPacket(0x0066, 1000, &enter));
    EXPECT_EQ(enter.bytes[2], 5);
    LoopbackServer::Packet entry;
    ASSERT_TRUE(map.server.WaitForPacket(0x0436, 1000, &entry));
    EXPECT_EQ(entry.bytes.size(), 23u);
    // On the map the cash window opens on its first category again.
    int32_t category = -1;
    EXPECT_TRUE(CCashCategorySetting::Read(category));
    EXPECT_EQ(category, 0);
}

TEST_F(LoginFlowThreads, RunsFromTheLoginWindowToTheGameModeWithTheKeyLogin)
{
    RunFlow(true);
}

TEST_F(LoginFlowThreads, RunsFromTheLoginWindowToTheGameModeWithTheSignInToken)
{
    RunFlow(false);
}

TEST(LoginModeSetup, RegistersTheLoginModeAndReadsTheConfiguration)
{
    LoginTestEnvironment env;
    // The login mode registered and given the client configuration, as start-up does.
    g_loginConfig.LoadFromClientConfig();
    g_modeMgr.SetFactory(CModeMgr::MODE_LOGIN, [] { return new CLoginMode; });
    EXPECT_TRUE(g_loginConfig.readConnection != nullptr);
    // The registered factory builds the login mode: run it until its first frame quits.
    g_loginStartState = 3;
    env.windows.onFrame = [] { g_modeMgr.Quit(); };
    g_modeMgr.Run(CModeMgr::MODE_LOGIN, "login.rsw");
    EXPECT_TRUE(env.windows.IsWindowOpen(CLoginMode::WND_LOGIN));
}
