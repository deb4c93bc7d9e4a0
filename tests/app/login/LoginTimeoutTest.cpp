#include "app/AppGlobals.h"
#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "platform/time/Clock.h"

#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// A server that accepts and never answers.
class LoginTimeouts : public testing::Test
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
        mode.RunOnePass();
        ASSERT_EQ(mode.GetState(), state);
        env.windows.boxes.clear();
    }

    // Runs a frame at exactly the limit, then one just past it.
    void ExpectLimit(uint32_t limitMs)
    {
        clock.Advance(limitMs);
        mode.RunOnePass();
        EXPECT_TRUE(env.windows.boxes.empty()) << "at the limit";
        clock.Advance(1);
        mode.RunOnePass();
    }

    platform::ManualClock clock{100000};
    LoginTestEnvironment env;
    LoopbackServer silent;
    CLoginMode mode;
};

} // namespace

TEST_F(LoginTimeouts, AccountLoginGivesUpAfterFifteenSeconds)
{
    Enter(4);
    ExpectLimit(15000);
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1});
    EXPECT_EQ(mode.GetPendingState(), 3);
    EXPECT_FALSE(InstanceCVelConnection()->IsOpen());
}

TEST_F(LoginTimeouts, SlowServicesWaitTwoMinutesAndSayWhyAfterFifteenSeconds)
{
    g_serviceType = 5;
    Enter(4);
    clock.Advance(15001);
    mode.RunOnePass();
    EXPECT_TRUE(env.windows.boxes.empty());
    bool told = false;
    for (const auto& m : env.windows.messages)
        told |= m.window == CLoginMode::WND_WAIT && m.msg == 88;
    EXPECT_TRUE(told);
    clock.Advance(120000 - 15001);
    mode.RunOnePass();
    EXPECT_TRUE(env.windows.boxes.empty());
    clock.Advance(1);
    mode.RunOnePass();
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1});
}

TEST_F(LoginTimeouts, CharacterServerEntryGivesUpAfterEightySeconds)
{
    Enter(5);
    EXPECT_EQ(g_expectAccountIdEcho, 1);
    ExpectLimit(80000);
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1});
    EXPECT_EQ(mode.GetPendingState(), 3);
    EXPECT_EQ(g_expectAccountIdEcho, 0);
}

TEST_F(LoginTimeouts, ServerListLeftOpenEndsTheProgram)
{
    Enter(6);
    ExpectLimit(15000);
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1});
    EXPECT_FALSE(g_modeMgr.IsRunning());
}

TEST_F(LoginTimeouts, SignInWithoutAnswerReturnsToTheLoginWindow)
{
    Enter(38);
    ExpectLimit(80000);
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{3440});
    EXPECT_EQ(mode.GetPendingState(), 3);
}

TEST_F(LoginTimeouts, KeepAliveGoesOutEveryTwelveSecondsOnTheSelectScreens)
{
    g_loginSession.accountId = 42;
    CVelConnection* conn = InstanceCVelConnection();
    Enter(7);
    const unsigned before = conn->GetDroppedSendCount();
    clock.Advance(12001);
    mode.RunOnePass();
    EXPECT_EQ(conn->GetDroppedSendCount() - before, 1u);
    mode.RunOnePass();
    EXPECT_EQ(conn->GetDroppedSendCount() - before, 1u);
    Enter(6);
    clock.Advance(12001);
    mode.RunOnePass();
    EXPECT_EQ(conn->GetDroppedSendCount() - before, 1u);
}
