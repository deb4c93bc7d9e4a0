// The licence agreement of the login: the login mode's first state on some services shows
// the licence file in the talk window, and the player agrees or leaves.
#include "app/CClientConfig.h"
#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/LoginGlobals.h"
#include "foundation/shell/AppGlobals.h"
#include "platform/time/Clock.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"
#include "ui/UITagTextViewer.h"
#include "ui/UIWindowFactory.h"
#include "windows/login/UILoginWindows.h"
#include "windows/npc/UISayDialogWnd.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace
{

class LoginLicence : public UIManagerFixture
{
protected:
    LoginLicence() : UIManagerFixture(800, 600)
    {
        UILoginWindows::RegisterWindowClasses();
        UIWindowFactory::Register(kTalkWindow, [](const UIWindowIdRow&) -> UIWindow* { return new UISayDialogWnd; });
        g_loginServices.windows = &windows;
        data.Write("licence.txt", "Play fair.\r\nKeep your password to yourself.\r\n");
        mode.OnInit("login.rsw");
        g_modeMgr.SetCurMode(&mode, CModeMgr::MODE_LOGIN);
    }
    ~LoginLicence() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_modeMgr.SetCurMode(nullptr, CModeMgr::MODE_LOGIN);
        TestAccess<UIWindowFactory>::Remove(kTalkWindow);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
    }

    static constexpr int kTalkWindow = 16;

    UISayDialogWnd* Licence() const { return dynamic_cast<UISayDialogWnd*>(g_windowMgr.GetWindow(kTalkWindow)); }
    void Enter(int state)
    {
        mode.SendMsg(CLoginMode::LOGIN_MSG_SET_STATE, state);
        mode.RunPass();
    }

    testsupport::ManualClock clock{100000};
    ScopedDataFolder data;
    ScopedRestore<std::string> licenceFile{g_clientConfig.licenceFile, "..\\licence.txt"};
    ScopedRestore<int> service{g_serviceType, 4};
    LoginTestEnvironment env;
    UILoginWindows windows;
    CLoginMode mode;
};

} // namespace

TEST_F(LoginLicence, TheAgreementShowsTheLicenceFileAndAgreeingGoesOn)
{
    Enter(1);
    UISayDialogWnd* licence = Licence();
    ASSERT_NE(licence, nullptr);
    EXPECT_EQ(licence->m_texts, (std::vector<std::string>{"Play fair.\r\nKeep your password to yourself.\r\n"}));
    // 400 x 300 at (120, 90) of the login frame, which is centred on the 800 x 600 screen.
    EXPECT_EQ(licence->m_width, 400);
    EXPECT_EQ(licence->m_height, 300);
    EXPECT_EQ(licence->m_x, 80 + 120);
    EXPECT_EQ(licence->m_y, 60 + 90);

    clock.Advance(1000);
    licence->SendMsg(nullptr, 6, UISayDialogWnd::kAnswerButtonId);
    mode.RunPass();
    EXPECT_EQ(mode.GetState(), 2) << "agreeing goes on to the account servers";
    EXPECT_EQ(g_modeMgr.IsRunning(), 1);
}

TEST_F(LoginLicence, TheLicenceWrapsWithinTheWideWindow)
{
    // A sentence longer than the talk window's own width fits on one line of the licence.
    data.Write("licence.txt", "The licence of this world asks every player to be kind.");
    Enter(1);
    ASSERT_NE(Licence(), nullptr);
    std::set<int> rows;
    for (const UIWindow* piece : Licence()->m_viewer->m_children)
        rows.insert(piece->m_y);
    EXPECT_EQ(rows.size(), 1u);
}

TEST_F(LoginLicence, DisagreeingEndsTheProgram)
{
    Enter(1);
    ASSERT_NE(Licence(), nullptr);
    Licence()->SendMsg(nullptr, 6, 196);
    EXPECT_EQ(mode.GetRunFlag(), 0);
    EXPECT_EQ(g_modeMgr.IsRunning(), 0);
}

TEST_F(LoginLicence, WithoutALicenceFileTheAgreementIsEmpty)
{
    g_clientConfig.licenceFile = "..\\missing.txt";
    Enter(1);
    ASSERT_NE(Licence(), nullptr);
    EXPECT_EQ(Licence()->m_texts, (std::vector<std::string>{""}));
}
