// The login mode behind the real window manager: while one of its message boxes waits
// for the player, the frames go on and the character server keeps hearing from us.
#include "app/CModalLoop.h"
#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/CLoginSession.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketWriter.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/time/Clock.h"
#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UIMessageBox.h"
#include "ui/UIWindowFactory.h"
#include "windows/login/UILoginWindows.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{

// The windows as the program has them, with the test's step after every frame.
class SteppedLoginWindows : public UILoginWindows
{
public:
    void Frame() override
    {
        UILoginWindows::Frame();
        if (step)
            step();
    }
    std::function<void()> step;
};

class LoginBoxKeepAlive : public UIManagerFixture
{
protected:
    LoginBoxKeepAlive() : UIManagerFixture(800, 600)
    {
        UILoginWindows::RegisterWindowClasses();
        windows.SetFrameMs(1);
        windows.SetFrameLimit(20000); // a box that never closes ends the run
        g_loginServices.windows = &windows;
        server.Start();
        g_charServerAddr.SetIp("127.0.0.1");
        g_charServerAddr.port = server.Port();
        g_loginSession.accountId = 42;
        mode.OnInit("login.rsw");
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN);
    }
    ~LoginBoxKeepAlive() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        for (int id : {WID_LOGIN, WID_NOTICE_CONFIRM, WID_WAIT, WID_SELECT_SERVER, WID_LOGIN_OTP, WID_NEW_SELECT_CHAR,
                       WID_NEW_MAKE_CHAR, WID_NOTICE, WID_CHANGE_NAME, WID_MAKE_CHAR, WID_RP_IMAGE2,
                       WID_SEL_CHAR_FOR_U_SERVER})
            TestAccess<UIWindowFactory>::Remove(id);
        UIWindowFactory::RegisterPicture(nullptr);
    }

    void Enter(int state)
    {
        mode.SendMsg(CLoginMode::LOGIN_MSG_SET_STATE, state);
        mode.RunPass();
        ASSERT_EQ(mode.GetState(), state);
    }

    static int KeepAlives(const LoopbackServer& s)
    {
        int n = 0;
        for (const LoopbackServer::Packet& p : s.Received())
            n += p.id == 0x0187;
        return n;
    }

    testsupport::ManualClock clock{100000};
    LoginTestEnvironment env;
    SteppedLoginWindows windows;
    LoopbackServer server;
    CLoginMode mode;
};

} // namespace

TEST_F(LoginBoxKeepAlive, TheCharacterServerHearsTheKeepAliveWhileABoxWaitsInCharacterSelection)
{
    Enter(5); // connects to the character server
    g_expectAccountIdEcho = 0; // as if the account id had come back
    Enter(7);
    ASSERT_TRUE(InstanceCVelConnection()->IsOpen());
    ASSERT_NE(g_windowMgr.GetWindow(WID_NEW_SELECT_CHAR), nullptr) << "the real selection window";
    EXPECT_EQ(KeepAlives(server), 0);

    // A refused cancellation of a deletion asks the player with a box; under it the
    // keep-alive falls due, and the box is answered with Enter once the server has it.
    int underBox = 0;
    bool boxOpen = false, wasOpen = false;
    std::string shown;
    windows.step = [&] {
        auto* box = dynamic_cast<UIMessageBox*>(g_windowMgr.m_modalWnd);
        if (!box)
            return;
        wasOpen = true;
        boxOpen = windows.IsMessageBoxOpen();
        shown = box->ShownText();
        if (++underBox == 1)
            clock.Advance(CLoginMode::kKeepAliveMs + 1);
        else if (server.WaitForPacket(0x0187, 1))
            g_windowMgr.OnEnterKey();
    };
    LoginTestEnvironment::Arrive(PacketWriter(0x082C).U32(77).U32(0).Done());
    mode.RunPass();
    windows.step = nullptr;

    EXPECT_TRUE(wasOpen);
    EXPECT_TRUE(boxOpen) << "the mode is told a box is open";
    EXPECT_EQ(shown, MsgStr(1816));
    EXPECT_EQ(KeepAlives(server), 1) << "sent under the box, once";
    EXPECT_GT(underBox, 1);
    EXPECT_FALSE(CModalLoop::IsRunning());
    EXPECT_EQ(g_windowMgr.m_modalWnd, nullptr);
    EXPECT_EQ(mode.GetState(), 7);
    LoopbackServer::Packet keepAlive;
    ASSERT_TRUE(server.WaitForPacket(0x0187, 100, &keepAlive));
    EXPECT_EQ(keepAlive.bytes, (std::vector<uint8_t>{0x87, 0x01, 42, 0, 0, 0}));
}
