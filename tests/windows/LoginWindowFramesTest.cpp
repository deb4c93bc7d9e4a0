// The frames of the login's dialog windows: each draws the title bar with its title, and
// those with buttons at the bottom the button bar under them.
#include "foundation/text/MsgStringTable.h"
#include "platform/text/CodePage.h"
#include "resource/CResMgr.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/ScopedDataFolder.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/LoginWindowsFixture.h"
#include "windows/replay/UISelectReplayDataWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{

constexpr uint32_t kTitleColour = 0xC02020;
constexpr uint32_t kButtonBarColour = 0x20A040;

// The login's dialogs over data without the title bar's pictures.
class LoginWindowPlainFrames : public LoginWindowsFixture
{
protected:
    LoginWindowPlainFrames()
    {
        CResMgr::GetInstance()->UnloadAll();
        UIWindowFactory::Register(WID_SELECT_REPLAY_DATA,
                                  [](const UIWindowIdRow&) -> UIWindow* { return new UISelectReplayDataWnd; });
    }
    ~LoginWindowPlainFrames() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        TestAccess<UIWindowFactory>::Remove(WID_SELECT_REPLAY_DATA);
        CResMgr::GetInstance()->UnloadAll();
    }

    ScopedDataFolder data;
    ScopedTempFolder folder;
    ScopedWorkingFolder inside{folder.Path()};
};

// The same dialogs with the title bar's and the button bar's pictures, each in one colour.
class LoginWindowFrames : public LoginWindowPlainFrames
{
protected:
    LoginWindowFrames()
    {
        for (const char* part : {"titlebar_left", "titlebar_mid", "titlebar_right"})
            data.WriteUIPicture(std::string("basic_interface\\") + part + ".bmp", part[9] == 'm' ? 16 : 8, 17,
                                0xFF000000 | kTitleColour);
        for (const char* part : {"btnbar_left2", "btnbar_mid2", "btnbar_right2"})
            data.WriteUIPicture(std::string("basic_interface\\") + part + ".bmp", part[7] == 'm' ? 16 : 8, 21,
                                0xFF000000 | kButtonBarColour);
    }
};

} // namespace

// Without the title bar's pictures a dialog still names itself: its plain frame carries
// the title in the band at its top.
TEST_F(LoginWindowPlainFrames, WithoutTitleBarPicturesEachDialogStillShowsItsTitle)
{
    for (const auto& [id, titleMsg] : {std::pair{WID_MAKE_CHAR, 2368}, std::pair{WID_SELECT_REPLAY_DATA, 2084}})
    {
        SCOPED_TRACE(id);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UIWindow* w = g_windowMgr.MakeWindow(id);
        ASSERT_NE(w, nullptr);
        text.draws.clear();
        w->OnDraw();
        const std::vector<std::string> drawn = text.Texts();
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), MsgStr(titleMsg)), drawn.end());
    }
}

TEST_F(LoginWindowFrames, EachDialogDrawsItsTitleBarAndButtonBar)
{
    const struct
    {
        int id;
        int titleMsg; // -1: no title
        bool buttonBar;
    } cases[] = {
        {WID_LOGIN_OTP, 3254, false}, {WID_SELECT_SERVER, 2082, true}, {WID_NOTICE, -1, true},
        {WID_MAKE_CHAR, 2368, true},  {WID_SELECT_REPLAY_DATA, 2084, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UIWindow* w = g_windowMgr.MakeWindow(c.id);
        ASSERT_NE(w, nullptr);
        text.draws.clear();
        w->OnDraw();
        ASSERT_NE(w->m_surface, nullptr);
        EXPECT_EQ(SurfacePixel(*w, 30, 8), kTitleColour);
        EXPECT_EQ(SurfacePixel(*w, w->m_width - 4, 8), kTitleColour) << "across the whole width";
        EXPECT_EQ(SurfacePixel(*w, 30, w->m_height - 4) == kButtonBarColour, c.buttonBar);
        if (c.titleMsg >= 0)
        {
            const std::vector<std::string> drawn = text.Texts();
            EXPECT_NE(std::find(drawn.begin(), drawn.end(), MsgStr(c.titleMsg)), drawn.end());
        }
    }
}
