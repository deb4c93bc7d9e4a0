// The level-up, job-level and quest notices: where they stand, the window each click
// opens (restoring a minimised status window), and that opening that window takes the
// notice away.
#include "tests/windows/EquipSideWindowFixture.h"
#include "ui/UIFrameWnd.h"
#include "windows/hud/UINotifyLevelUpWnd.h"
#include "windows/equipment/UIStatusWnd.h"

#include <gtest/gtest.h>

namespace
{

class Notices : public EquipSideWindowFixture
{
};

TEST_F(Notices, StandNearTheBottomAndTopRightAboveOrdinaryWindows)
{
    struct Case
    {
        int id, x, y, width, height;
    } cases[] = {
        {WID_NOTIFY_LEVEL_UP, 289, 527, 63, 57},
        {WID_NOTIFY_JOB_LEVEL_UP, 447, 527, 63, 57},
        {WID_NOTIFY_QUEST, 606, 200, 43, 43},
    };
    for (const Case& c : cases)
    {
        UIWindow* w = g_windowMgr.MakeWindow(c.id);
        ASSERT_NE(w, nullptr) << c.id;
        EXPECT_EQ(w->m_x, c.x) << c.id;
        EXPECT_EQ(w->m_y, c.y) << c.id;
        EXPECT_EQ(w->m_width, c.width) << c.id;
        EXPECT_EQ(w->m_height, c.height) << c.id;
        EXPECT_EQ(w->m_layer, 3) << c.id;
        EXPECT_TRUE(w->m_show) << c.id;
        EXPECT_FALSE(UIWindowFactory::IsPlaceholder(c.id)) << c.id;
    }
    // The two level notices stand side by side, 158 pixels apart.
    EXPECT_EQ(g_windowMgr.GetWindow(WID_NOTIFY_JOB_LEVEL_UP)->m_x - g_windowMgr.GetWindow(WID_NOTIFY_LEVEL_UP)->m_x,
              158);
}

TEST_F(Notices, AClickOpensTheirWindowWhichTakesTheNoticeAway)
{
    struct Case
    {
        int notice, target;
    } cases[] = {
        {WID_NOTIFY_LEVEL_UP, WID_STATUS},
        {WID_NOTIFY_JOB_LEVEL_UP, WID_NEW_SKILL_LIST},
        {WID_NOTIFY_QUEST, WID_RENEW_QUEST},
    };
    for (const Case& c : cases)
    {
        UIWindow* notice = g_windowMgr.MakeWindow(c.notice);
        ASSERT_NE(notice, nullptr);
        // Another button id, Enter and Escape leave everything as it is.
        notice->SendMsg(nullptr, 6, 5);
        notice->SendMsg(nullptr, 0);
        notice->SendMsg(nullptr, 1);
        EXPECT_EQ(g_windowMgr.GetWindow(c.target), nullptr) << c.notice;
        EXPECT_EQ(g_windowMgr.GetWindow(c.notice), notice);

        notice->SendMsg(nullptr, 6, UINotifyLevelUpWnd::kButtonId);
        ASSERT_NE(g_windowMgr.GetWindow(c.target), nullptr) << c.notice;
        EXPECT_EQ(g_windowMgr.GetWindow(c.notice), nullptr) << c.notice;
        EXPECT_EQ(g_windowMgr.m_windowList.back(), g_windowMgr.GetWindow(c.target)) << "brought to the top";
    }
}

TEST_F(Notices, ALevelUpRestoresAMinimisedStatusWindowAndStaysWhileItWasOpen)
{
    auto* status = dynamic_cast<UIStatusWnd*>(g_windowMgr.MakeWindow(WID_STATUS));
    ASSERT_NE(status, nullptr);
    const int full = status->m_height;
    status->SendMsg(nullptr, 6, UIFrameWnd::kMiniButtonId);
    ASSERT_EQ(status->m_height, UIStatusWnd::kRolledHeight);

    UIWindow* notice = g_windowMgr.MakeWindow(WID_NOTIFY_LEVEL_UP);
    ASSERT_NE(notice, nullptr);
    notice->SendMsg(nullptr, 6, UINotifyLevelUpWnd::kButtonId);
    EXPECT_EQ(status->m_height, full);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_STATUS), status);
    // The status window was open already, so nothing took the notice away.
    EXPECT_EQ(g_windowMgr.GetWindow(WID_NOTIFY_LEVEL_UP), notice);
}

} // namespace
