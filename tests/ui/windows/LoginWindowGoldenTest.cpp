// The login window as the running client draws it on a virtual X display at 800 x 600,
// without the login art (its plain look): the edits with their grey placeholders, the
// buttons, the save-ID box and the account-class combo, compared with a golden picture.
// Skipped where no virtual X server can be started.
#include "app/CMode.h"
#include "app/CModeMgr.h"
#include "app/login/CLoginMode.h"
#include "app/login/ILoginWindows.h"
#include "tests/support/ClientOnDisplay.h"
#include "tests/support/DPakFixture.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScreenGolden.h"
#include "tests/support/VirtualDisplay.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace
{

constexpr int kLoginGoldenWidth = 800;
constexpr int kLoginGoldenHeight = 600;
constexpr const char* kLoginGoldenReady = "login_golden_ready";

// Opens the login window as the login mode does and says it is ready after twenty frames.
class LoginGoldenMode : public CMode
{
public:
    void OnInit(const char* /*world*/) override { g_windowMgr.MakeWindow(WID_LOGIN); }
    int OnRun() override
    {
        RunLoop(false);
        return 1;
    }
    void OnUpdate() override
    {
        if (g_loginServices.windows)
            g_loginServices.windows->Frame();
        if (++m_frames == 20)
            std::ofstream(kLoginGoldenReady) << "ready";
    }

private:
    int m_frames = 0;
};

std::string LoginGoldenPath()
{
    return (std::filesystem::path(__FILE__).parent_path() / "golden" / "login_window.png").string();
}

} // namespace

TEST(LoginWindowGolden, TheLoginWindowMatchesTheGoldenPicture)
{
    ScopedTempFolder fb;
    VirtualDisplay display(fb.Path(), kLoginGoldenWidth, kLoginGoldenHeight);
    if (display.Name().empty())
        GTEST_SKIP() << "no virtual X server here";

    DPakFixture pak;
    ClientOnDisplay::AddClientInfo(pak);
    ClientOnDisplay client(display, pak, kLoginGoldenWidth, kLoginGoldenHeight,
                           []
                           {
                               g_modeMgr.SetFactory(CModeMgr::MODE_LOGIN,
                                                    []() -> CMode* { return new LoginGoldenMode; });
                           });
    ASSERT_TRUE(client.Started());

    ScreenImage screen;
    std::string why;
    ASSERT_TRUE(ReadScreenWhenReady(client, display, kLoginGoldenReady, screen, why)) << why;
    ExpectScreenMatchesGolden(screen, LoginGoldenPath(), "login_window_failure.png");
}
