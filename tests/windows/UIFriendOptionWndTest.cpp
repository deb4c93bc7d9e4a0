// The friend settings: each box changes its whisper option at once, and the window keeps
// a place it saved itself.
#include "windows/party/UIFriendOptionWnd.h"
#include "controls/buttons/UICheckBox.h"
#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionOptions.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/MessengerFixture.h"
#include "ui/UIRectInfo.h"
#include "ui/UIWindowId.h"
#include "ui/UIWindowMgr.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The messenger fixture with session options of the test's own.
class FriendOptionTest : public MessengerFixture
{
protected:
    FriendOptionTest() : savedOptions(std::move(g_sessionMgr.m_options))
    {
        lua.Open();
        g_sessionMgr.m_options = std::make_unique<CSessionOptions>(lua);
    }
    ~FriendOptionTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_sessionMgr.m_options = std::move(savedOptions);
    }

    UIFriendOptionWnd* OpenOptions()
    {
        return dynamic_cast<UIFriendOptionWnd*>(g_windowMgr.MakeWindow(WID_FRIEND_OPTION));
    }

    std::unique_ptr<CSessionOptions> savedOptions;
    CLuaBridge lua;
};

} // namespace

TEST_F(FriendOptionTest, EachBoxChangesItsOptionAtOnce)
{
    CSessionOptions* options = g_sessionMgr.Options();
    ASSERT_NE(options, nullptr);
    options->isShowWhisperWnd = options->isShowWhisperWndFriend = options->isPlayWhisperOpenSound = 1;
    UIFriendOptionWnd* w = OpenOptions();
    ASSERT_NE(w, nullptr);
    int* values[3] = {&options->isShowWhisperWnd, &options->isShowWhisperWndFriend,
                      &options->isPlayWhisperOpenSound};
    for (int n = 0; n < 3; ++n)
    {
        EXPECT_EQ(w->Box(n)->GetCheck(), 1) << "box " << n << " starts as its option";
        EXPECT_EQ(w->Box(n)->m_y, 21 + 16 * n);
        w->Box(n)->OnLBtnDown(2, 2);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(*values[k], k <= n ? 0 : 1) << "after box " << n << ", option " << k;
    }
    w->Box(1)->OnLBtnDown(2, 2);
    EXPECT_EQ(options->isShowWhisperWndFriend, 1);
}

TEST_F(FriendOptionTest, APlaceOfTheWindowsOwnSizeOnTheScreenHolds)
{
    UIRectInfo& record = g_windowMgr.Layout(LAYOUT_FRIEND_OPTION);
    const struct
    {
        int x, y, w, h;
        int shownX, shownY;
    } cases[] = {
        {340, 260, 213, 90, 340, 260},  // saved by the window itself: kept
        {340, 260, 280, 120, 200, 120}, // another size
        {700, 260, 213, 90, 200, 120},  // off the right edge of 800
        {-1, 260, 213, 90, 200, 120},
    };
    for (const auto& c : cases)
    {
        record.x = c.x, record.y = c.y, record.width = c.w, record.height = c.h;
        UIFriendOptionWnd* w = OpenOptions();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_x, c.shownX) << c.x << "," << c.w;
        EXPECT_EQ(w->m_y, c.shownY) << c.x << "," << c.w;
        w->SaveInfo();
        EXPECT_EQ(record.width, 213);
        EXPECT_EQ(record.height, 90);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}
