// The login window as the running client draws it on a virtual X display at 800 x 600,
// without the login art (its plain look): the edits with their grey placeholders, the
// buttons, the save-ID box and the account-class combo, compared with a golden picture.
// Skipped where no virtual X server can be started.
#include "tests/support/DPakFixture.h"
#include "tests/support/GoldenScreenMode.h"
#include "tests/support/ScreenGolden.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{

constexpr const char* kLoginGoldenReady = "login_golden_ready";

// Opens the login window as the login mode does.
class LoginGoldenMode : public GoldenScreenMode
{
public:
    LoginGoldenMode() : GoldenScreenMode(kLoginGoldenReady) {}

protected:
    void Place() override { g_windowMgr.MakeWindow(WID_LOGIN); }
};

} // namespace

TEST(LoginWindowGolden, TheLoginWindowMatchesTheGoldenPicture)
{
    DPakFixture pak;
    ExpectClientScreenMatchesGolden(
        800, 600, pak, []() -> CMode* { return new LoginGoldenMode; }, kLoginGoldenReady,
        (std::filesystem::path(__FILE__).parent_path() / "golden" / "login_window.png").string(),
        "login_window_failure.png");
}
