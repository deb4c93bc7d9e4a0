// While a login box waits for its answer, the mode's frames go on: replies are handled,
// the keep-alive goes out and the state timeouts run; the pending state they leave is
// applied once the box has closed.
#include "app/CModalLoop.h"
#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketWriter.h"
#include "foundation/shell/AppGlobals.h"
#include "platform/time/Clock.h"

#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

// Character deletion answers 1816 and stays in its state: the box the tests hold open.
constexpr int kHeldBox = 1816;

class LoginModalBoxThreads : public testing::Test
{
protected:
    void SetUp() override
    {
        silent.Start();
        g_charServerAddr.SetIp("127.0.0.1");
        g_charServerAddr.port = silent.Port();
        mode.OnInit("login.rsw");
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN);
    }

    void Enter(int state)
    {
        mode.SendMsg(CLoginMode::LOGIN_MSG_SET_STATE, state);
        mode.RunPass();
        ASSERT_EQ(mode.GetState(), state);
        env.windows.boxes.clear();
    }

    // Opens the held box with a reply and runs the frame that handles it. Each time the
    // box is asked for its answer, during(n) runs with the number of frames run under the
    // box so far; the box closes with OK after the given number of frames.
    void HoldBoxFor(int frames, const std::function<void(int)>& during)
    {
        int ran = -1;
        env.windows.answer = [&, frames](const LoginBox& box)
        {
            if (box.msgId != kHeldBox)
                return static_cast<int>(ILoginWindows::ANSWER_OK);
            during(++ran);
            return ran < frames ? 0 : static_cast<int>(ILoginWindows::ANSWER_OK);
        };
        LoginTestEnvironment::Arrive(PacketWriter(0x082C).U32(77).U32(0).Done());
        mode.RunPass();
        env.windows.answer = nullptr;
        ASSERT_EQ(ran, frames) << "the box was not held open";
    }

    testsupport::ManualClock clock{100000};
    LoginTestEnvironment env;
    LoopbackServer silent;
    CLoginMode mode;
};

} // namespace

TEST_F(LoginModalBoxThreads, RepliesAreHandledWhileTheBoxIsOpen)
{
    Enter(7);
    g_loginSession.inventoryExpansion = 0;
    int seenDuringBox = -1;
    HoldBoxFor(2,
               [&](int frame)
               {
                   if (frame == 0)
                       LoginTestEnvironment::Arrive(PacketWriter(0x0B18).U16(42).Done());
                   if (frame == 1)
                       seenDuringBox = g_loginSession.inventoryExpansion;
                   EXPECT_TRUE(CModalLoop::IsRunning());
                   EXPECT_TRUE(env.windows.IsMessageBoxOpen());
               });
    EXPECT_EQ(seenDuringBox, 42);
    EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{kHeldBox});
    EXPECT_EQ(env.windows.answers, std::vector<int>{ILoginWindows::ANSWER_OK});
    EXPECT_FALSE(CModalLoop::IsRunning());
}

TEST_F(LoginModalBoxThreads, TheKeepAliveFallsDueWhileTheBoxIsOpen)
{
    g_loginSession.accountId = 42;
    Enter(7);
    CVelConnection* conn = InstanceCVelConnection();
    const unsigned before = conn->GetDroppedSendCount();
    unsigned sentDuringBox = 0;
    HoldBoxFor(3,
               [&](int frame)
               {
                   if (frame == 0)
                       clock.Advance(CLoginMode::kKeepAliveMs + 1);
                   if (frame == 2)
                       sentDuringBox = conn->GetDroppedSendCount() - before;
               });
    // The keep-alive went out once under the box, and not again after it.
    EXPECT_EQ(sentDuringBox, 1u);
    mode.RunPass();
    EXPECT_EQ(conn->GetDroppedSendCount() - before, 1u);
}

TEST_F(LoginModalBoxThreads, TheStateTimesOutUnderTheBoxAndMovesOnOnceItCloses)
{
    Enter(5);
    ASSERT_TRUE(InstanceCVelConnection()->IsOpen());
    g_expectAccountIdEcho = 0; // the account id has arrived
    bool openDuringBox = true;
    int pendingDuringBox = -1;
    int stateDuringBox = -1;
    HoldBoxFor(2,
               [&](int frame)
               {
                   if (frame == 0)
                       clock.Advance(80001);
                   if (frame == 2)
                   {
                       openDuringBox = InstanceCVelConnection()->IsOpen();
                       pendingDuringBox = mode.GetPendingState();
                       stateDuringBox = mode.GetState();
                   }
               });
    EXPECT_FALSE(openDuringBox);
    EXPECT_EQ(pendingDuringBox, 3);
    EXPECT_EQ(stateDuringBox, 5) << "no state change while the box is open";
    // The timeout's own box was asked for while the held one was open: it is not shown,
    // and its follow-up ran all the same.
    EXPECT_EQ(env.windows.BoxIds(), (std::vector<int>{kHeldBox, 1}));
    EXPECT_EQ(env.windows.answers, (std::vector<int>{ILoginWindows::ANSWER_BUSY, ILoginWindows::ANSWER_OK}));
    mode.RunPass();
    EXPECT_EQ(mode.GetState(), 3);
}

TEST_F(LoginModalBoxThreads, QuittingEndsTheBoxAfterOneMoreFrame)
{
    Enter(7);
    int asked = 0;
    env.windows.answer = [&](const LoginBox&)
    {
        ++asked;
        g_quitFlag = 1; // the main window closes while the box waits
        return 0;
    };
    LoginTestEnvironment::Arrive(PacketWriter(0x082C).U32(77).U32(0).Done());
    mode.RunPass();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(env.windows.answers, std::vector<int>{CModalLoop::RESULT_BROKEN});
    EXPECT_FALSE(CModalLoop::IsRunning());
}
