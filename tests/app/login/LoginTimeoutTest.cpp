#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketWriter.h"
#include "foundation/shell/AppGlobals.h"
#include "platform/time/Clock.h"

#include "tests/support/HandResolver.h"
#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A server that accepts and never answers.
class LoginTimeoutThreads : public testing::Test
{
protected:
    void SetUp() override
    {
        silent.Start();
        g_loginConfig.accountIp = "127.0.0.1";
        g_loginConfig.accountPort = std::to_string(silent.Port());
        g_loginConfig.agencyAddress = "127.0.0.1:" + std::to_string(silent.Port());
        g_charServerAddr.SetIp("127.0.0.1");
        g_charServerAddr.port = silent.Port();
        mode.OnInit("login.rsw");
    }

    void Enter(int state)
    {
        mode.SendMsg(CLoginMode::LOGIN_MSG_SET_STATE, state);
        mode.RunPass();
        ASSERT_EQ(mode.GetState(), state);
        env.windows.boxes.clear();
    }

    // Runs a frame at exactly the limit, then one just past it.
    void ExpectLimit(uint32_t limitMs)
    {
        clock.Advance(limitMs);
        mode.RunPass();
        EXPECT_TRUE(env.windows.boxes.empty()) << "at the limit";
        clock.Advance(1);
        mode.RunPass();
    }

    testsupport::ManualClock clock{100000};
    LoginTestEnvironment env;
    LoopbackServer silent;
    CLoginMode mode;
};

// The account server named by a host name, which resolves on a worker while the login
// mode keeps running its frames.
class LoginServerNameThreads : public LoginTimeoutThreads
{
protected:
    void EnterAccountLoginByName()
    {
        g_loginConfig.accountDomain = "login.velkaris.test:" + std::to_string(silent.Port());
        Enter(4);
        ASSERT_TRUE(resolver.WaitForQuestion("login.velkaris.test"));
        for (int frame = 0; frame < 3; ++frame)
            mode.RunPass();
        EXPECT_EQ(silent.ConnectionCount(), 0);
        EXPECT_TRUE(env.windows.boxes.empty());
    }

    // Runs frames (no time passes) until the server has seen the connection.
    bool ConnectionArrives()
    {
        return WaitUntil(
            [&]
            {
                mode.RunPass();
                return silent.ConnectionCount() == 1;
            });
    }

    HandResolver resolver;
};

} // namespace

TEST_F(LoginServerNameThreads, AccountLoginConnectsOnceTheNameResolves)
{
    g_loginConfig.accountIp = "203.0.113.9";
    EnterAccountLoginByName();
    resolver.Answer("127.0.0.1");
    EXPECT_TRUE(ConnectionArrives());
    EXPECT_TRUE(env.windows.boxes.empty());
    EXPECT_EQ(mode.GetState(), 4);
}

TEST_F(LoginServerNameThreads, ANameOutOfTimeLeavesTheIpTextInUse)
{
    EnterAccountLoginByName();
    clock.Advance(CConnection::kResolveLimitMs);
    mode.RunPass();
    EXPECT_TRUE(InstanceCVelConnection()->IsResolving());
    clock.Advance(1);
    EXPECT_TRUE(ConnectionArrives());
    EXPECT_TRUE(env.windows.boxes.empty());
}

// Neither the name nor the IP text gives an address: the connect fails after the lookup
// and the login mode says so as it does for a connect that fails at once.
TEST_F(LoginServerNameThreads, ANameThatLeadsNowhereShowsTheConnectFailure)
{
    g_loginConfig.accountIp = "";
    EnterAccountLoginByName();
    resolver.Answer("");
    EXPECT_TRUE(WaitUntil(
        [&]
        {
            mode.RunPass();
            return !env.windows.boxes.empty();
        }));
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1});
    // A box the player can click away, back to the login window.
    EXPECT_EQ(env.windows.boxes[0].type, 0);
    EXPECT_EQ(mode.GetPendingState(), 3);
    EXPECT_FALSE(InstanceCVelConnection()->IsOpen());
}

TEST_F(LoginTimeoutThreads, AccountLoginGivesUpAfterFifteenSeconds)
{
    Enter(4);
    ExpectLimit(15000);
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1});
    EXPECT_EQ(mode.GetPendingState(), 3);
    EXPECT_FALSE(InstanceCVelConnection()->IsOpen());
}

TEST_F(LoginTimeoutThreads, SlowServicesWaitTwoMinutesAndSayWhyAfterFifteenSeconds)
{
    g_serviceType = 5;
    Enter(4);
    clock.Advance(15001);
    mode.RunPass();
    EXPECT_TRUE(env.windows.boxes.empty());
    bool told = false;
    for (const auto& m : env.windows.messages)
        told |= m.window == CLoginMode::WND_WAIT && m.msg == 88;
    EXPECT_TRUE(told);
    clock.Advance(120000 - 15001);
    mode.RunPass();
    EXPECT_TRUE(env.windows.boxes.empty());
    clock.Advance(1);
    mode.RunPass();
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1});
}

TEST_F(LoginTimeoutThreads, CharacterServerEntryGivesUpAfterEightySeconds)
{
    Enter(5);
    EXPECT_EQ(g_expectAccountIdEcho, 1);
    ExpectLimit(80000);
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1});
    EXPECT_EQ(mode.GetPendingState(), 3);
    EXPECT_EQ(g_expectAccountIdEcho, 0);
}

// The account server's connection is closed once the list came: the list waits for the
// player as long as it takes, and a server chosen late is still entered.
TEST_F(LoginTimeoutThreads, ServerListWaitsForThePlayer)
{
    Enter(6);
    ASSERT_FALSE(InstanceCVelConnection()->IsOpen());
    for (int step = 0; step < 4; ++step)
    {
        clock.Advance(15001);
        mode.RunPass();
    }
    EXPECT_TRUE(env.windows.boxes.empty());
    EXPECT_TRUE(g_modeMgr.IsRunning());
    EXPECT_EQ(mode.GetState(), 6);
}

// A connection still open at the list is given up after 15 seconds, and the program ends.
TEST_F(LoginTimeoutThreads, ServerListWithAConnectionLeftOpenEndsTheProgram)
{
    Enter(6);
    ASSERT_TRUE(InstanceCVelConnection()->Connect(g_charServerAddr));
    ExpectLimit(15000);
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1});
    EXPECT_FALSE(g_modeMgr.IsRunning());
    EXPECT_FALSE(InstanceCVelConnection()->IsOpen());
}

TEST_F(LoginTimeoutThreads, SignInWithoutAnswerReturnsToTheLoginWindow)
{
    Enter(38);
    ExpectLimit(80000);
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{3440});
    EXPECT_EQ(mode.GetPendingState(), 3);
}

TEST_F(LoginTimeoutThreads, KeepAliveGoesOutEveryTwelveSecondsOnTheSelectScreens)
{
    g_loginSession.accountId = 42;
    CVelConnection* conn = InstanceCVelConnection();
    Enter(7);
    const unsigned before = conn->GetDroppedSendCount();
    clock.Advance(12001);
    mode.RunPass();
    EXPECT_EQ(conn->GetDroppedSendCount() - before, 1u);
    mode.RunPass();
    EXPECT_EQ(conn->GetDroppedSendCount() - before, 1u);
    Enter(6);
    clock.Advance(12001);
    mode.RunPass();
    EXPECT_EQ(conn->GetDroppedSendCount() - before, 1u);
}

// The sign-in server gone (its port closed, as after the local servers ended): the refusal
// comes at once, so the player is told at once and is back at the login window, with no
// wait window left standing for the sign-in's minute.
TEST_F(LoginTimeoutThreads, SignInToAServerThatIsGoneFailsAtOnce)
{
    uint16_t closedPort = 0;
    {
        LoopbackServer gone;
        gone.Start();
        closedPort = gone.Port();
    }
    g_loginConfig.agencyAddress = "127.0.0.1:" + std::to_string(closedPort);
    mode.SendMsg(CLoginMode::LOGIN_MSG_SET_STATE, 38);
    // Frames without time passing: the refusal needs no time limit to be seen.
    EXPECT_TRUE(WaitUntil(
        [&]
        {
            mode.RunPass();
            return !env.windows.boxes.empty();
        }));
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1});
    EXPECT_EQ(mode.GetPendingState(), 3);
    EXPECT_FALSE(InstanceCVelConnection()->IsOpen());
    mode.RunPass();
    EXPECT_EQ(mode.GetState(), 3);
    EXPECT_FALSE(env.windows.IsWindowOpen(CLoginMode::WND_WAIT));
}

// The character or map server gone (its port closed): the refusal is told at once and the
// player is back at the login window, with no wait window left for the entry's time limit.
TEST_F(LoginTimeoutThreads, CharacterAndMapServersThatAreGoneFailAtOnce)
{
    ScopedRestore<ServerAddr> keepZone{g_zoneServerAddr};
    uint16_t closedPort = 0;
    {
        LoopbackServer gone;
        gone.Start();
        closedPort = gone.Port();
    }
    const struct
    {
        const char* server;
        int state;
        ServerAddr* addr;
    } cases[] = {{"character server", 5, &g_charServerAddr}, {"map server", 12, &g_zoneServerAddr}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.server);
        c.addr->SetIp("127.0.0.1");
        c.addr->port = closedPort;
        env.windows.boxes.clear();
        mode.SendMsg(CLoginMode::LOGIN_MSG_SET_STATE, c.state);
        // Frames without time passing: the refusal needs no time limit to be seen.
        EXPECT_TRUE(WaitUntil(
            [&]
            {
                mode.RunPass();
                return !env.windows.boxes.empty();
            }));
        EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1});
        EXPECT_EQ(mode.GetPendingState(), 3);
        EXPECT_EQ(g_expectAccountIdEcho, 0);
        EXPECT_FALSE(InstanceCVelConnection()->IsOpen());
        mode.RunPass();
        EXPECT_EQ(mode.GetState(), 3);
        EXPECT_FALSE(env.windows.IsWindowOpen(CLoginMode::WND_WAIT));
    }
}

// The key login of service type 5 names the account server chosen, ten more when the
// command line asked for the PC edition.
TEST_F(LoginTimeoutThreads, TheKeyLoginNamesTheAccountServerChosenAndThePcEdition)
{
    ScopedRestore<int> service(g_serviceType, 5);
    g_loginConfig.passwordEncrypt = true;
    silent.On(0x01DB, [](LoopbackServer::Session& session, const LoopbackServer::Packet&) {
        session.Send(PacketWriter(0x01DC).LengthField().U32(0x01020304).Done());
    });
    for (const bool pc : {false, true})
    {
        g_loginSession.accountServerIndex = 2;
        g_loginSession.pcFlag = pc;
        const int connection = silent.ConnectionCount() + 1;
        Enter(4);
        std::vector<uint8_t> keyLogin;
        ASSERT_TRUE(WaitUntil(
            [&]
            {
                mode.RunPass();
                for (const auto& packet : silent.Received())
                    if (packet.id == 0x01FA && packet.connection == connection)
                        keyLogin = packet.bytes;
                return !keyLogin.empty();
            }));
        ASSERT_EQ(keyLogin.size(), 48u);
        EXPECT_EQ(keyLogin[47], pc ? 12 : 2);
        InstanceCVelConnection()->Disconnect();
    }
}
