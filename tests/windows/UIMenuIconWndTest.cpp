// The menu icon bar: its twenty icons, both styles' layouts and folds, the "new" marker,
// clicks on release while an icon holds the mouse, refusals and the requests it sends.
#include "controls/buttons/UIBitmapButton.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "foundation/data/ITEM_RECORD.h"
#include "tests/support/ScopedRestore.h"
#include "tests/windows/HudFixture.h"
#include "ui/UIReplayHooks.h"
#include "windows/hud/UIBasicInfoWnd.h"
#include "windows/hud/UIMenuIcon.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class MenuIconBar : public HudFixture
{
protected:
    explicit MenuIconBar(int style = 1) : HudFixture(style) {}
    // As the game mode makes it on entering a map: made (the factory leaves it as its
    // class made it, shown), then laid out.
    UIMenuIconWnd* Make()
    {
        auto* bar = dynamic_cast<UIMenuIconWnd*>(g_windowMgr.MakeWindow(WID_MENU_ICON));
        if (!bar)
            return nullptr;
        EXPECT_EQ(bar->m_show, 1);
        bar->SendMsg(nullptr, UIMenuIconWnd::kMsgRefresh);
        return bar;
    }
};

class ClassicMenuIconBar : public MenuIconBar
{
protected:
    ClassicMenuIconBar() : MenuIconBar(0) {}
};

TEST_F(MenuIconBar, OpensInTheBottomRightCornerWithTwentyLabelledIconsOnAFiveColumnGrid)
{
    UIMenuIconWnd* bar = Make();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->m_show, 1);
    EXPECT_EQ(bar->m_x, 639);
    EXPECT_EQ(bar->m_y, 471);
    EXPECT_EQ(bar->m_width, 374);
    EXPECT_EQ(bar->m_height, 286);
    ASSERT_EQ(bar->m_icons.size(), 20u);
    const int ids[] = {187, 190, 189, 191, 194, 368, 356, 214, 425, 188,
                       456, 394, 471, 468, 506, 507, 365, 535, 539, 562};
    for (size_t n = 0; n < 20; ++n)
    {
        const UIMenuIcon* icon = bar->m_icons[n];
        EXPECT_EQ(icon->m_id, ids[n]);
        EXPECT_EQ(icon->m_x, 1 + 71 * static_cast<int>(n % 5)) << n;
        EXPECT_EQ(icon->m_y, 13 + 63 * static_cast<int>(n / 5)) << n;
        EXPECT_EQ(icon->m_width, 71);
        EXPECT_EQ(icon->m_show, 1);
        EXPECT_FALSE(icon->m_label.empty());
    }
    EXPECT_EQ(bar->m_icons[0]->m_label, "m105");
    EXPECT_EQ(bar->m_icons[19]->m_label, "m3827");
    EXPECT_EQ(bar->m_icons[0]->m_bitmaps.size(), 8u);
    EXPECT_NE(bar->m_icons[0]->m_bitmaps.at(5).find("MenuIcon\\bt_status_old_mouseon.bmp"), std::string::npos);
    EXPECT_EQ(bar->m_toggle->m_x, 374 - 70);
    EXPECT_EQ(bar->m_toggle->m_y, 286 - 62);
}

// A label under the picture is written at height 11, or smaller when it would spill out
// of the icon on both sides; never below 8.
TEST_F(MenuIconBar, ALabelWiderThanItsIconIsWrittenSmallerToFit)
{
    UIMenuIconWnd* bar = Make();
    ASSERT_NE(bar, nullptr);
    UIMenuIcon* icon = bar->m_icons[13];
    const std::string longest(20, 'W');
    for (const std::string label : {"Map", "Achievement", "Achievements", "Adventurer Agency"})
    {
        icon->m_label = label;
        const int height = icon->LabelHeight();
        const int width = icon->GetTextWidth(label.c_str(), 0, 0, height, false, false);
        EXPECT_LE(width + 2, icon->m_width - 1) << label;
        if (height < UIMenuIcon::kLabelHeight)
        {
            EXPECT_GT(icon->GetTextWidth(label.c_str(), 0, 0, height + 1, false, false) + 2, icon->m_width - 1)
                << label << " was made smaller than it needs";
        }
    }
    icon->m_label = "Map";
    EXPECT_EQ(icon->LabelHeight(), UIMenuIcon::kLabelHeight);
    icon->m_label = longest;
    EXPECT_EQ(icon->LabelHeight(), UIMenuIcon::kSmallestLabelHeight);
}

TEST_F(MenuIconBar, FoldingKeepsTheCornerAndABadgeSetWhileFoldedShowsTheMarker)
{
    UIMenuIconWnd* bar = Make();
    bar->SendMsg(nullptr, 6, UIMenuIconWnd::kToggleId);
    EXPECT_FALSE(UIMenuIconWnd::IsOpenOption());
    EXPECT_EQ(bar->m_width, 70);
    EXPECT_EQ(bar->m_height, 62);
    EXPECT_EQ(bar->m_x, 943);
    EXPECT_EQ(bar->m_y, 695);
    EXPECT_EQ(bar->m_icons[3]->m_show, 0);
    EXPECT_EQ(bar->m_newMarker->m_show, 0);

    bar->SendMsg(nullptr, 6, UIMenuIconWnd::kBadgeId, 189, 1);
    bar->SendMsg(nullptr, 6, UIMenuIconWnd::kBadgeId, 471, 1);
    EXPECT_EQ(bar->Icon(471)->m_new, 1);
    EXPECT_EQ(bar->m_newMarker->m_show, 1);
    bar->SendMsg(nullptr, 6, UIMenuIconWnd::kBadgeId, 471, 0);
    EXPECT_EQ(bar->m_newMarker->m_show, 1) << "the inventory icon still has news";
    bar->SendMsg(nullptr, 6, UIMenuIconWnd::kBadgeId, 189, 0);
    EXPECT_EQ(bar->m_newMarker->m_show, 0);
    bar->SendMsg(nullptr, 6, UIMenuIconWnd::kBadgeId, 189, 1);
    // Opening hides the marker whatever the flags; 197 folds and opens like the toggle.
    bar->SendMsg(nullptr, 6, 197);
    EXPECT_EQ(bar->m_width, 374);
    EXPECT_EQ(bar->m_x, 639);
    EXPECT_EQ(bar->m_newMarker->m_show, 0);
    // 212 only closes; ids of no icon are ignored.
    bar->SendMsg(nullptr, 6, 212);
    bar->SendMsg(nullptr, 6, 212);
    EXPECT_FALSE(UIMenuIconWnd::IsOpenOption());
    bar->SendMsg(nullptr, 6, UIMenuIconWnd::kBadgeId, 9999, 1);
    bar->SendMsg(nullptr, 6, 9999);
}

TEST_F(MenuIconBar, IconClicksOnReleaseWhileItHoldsTheCaptureAndTogglesItsWindow)
{
    UIMenuIconWnd* bar = Make();
    UIMenuIcon* status = bar->Icon(187);
    ProbeWindow* other = Open(WID_EQUIP);
    // A release without the capture clicks nothing.
    status->OnLBtnUp(5, 5);
    EXPECT_FALSE(g_windowMgr.GetWindow(WID_STATUS));

    status->OnLBtnDown(5, 5);
    EXPECT_EQ(g_windowMgr.GetCapture(), status);
    EXPECT_EQ(status->m_state, UIMenuIcon::kStatePressed);
    // The pointer may have left the icon: the release still clicks.
    status->OnLBtnUp(500, 500);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
    EXPECT_EQ(status->m_state, 0);
    EXPECT_TRUE(g_windowMgr.GetWindow(WID_STATUS));

    // A second click closes it again (the close lands at the next input pass).
    status->SendMsg(nullptr, 6, 187);
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(g_windowMgr.GetWindow(WID_STATUS));
    // Hotkeys click an icon through the bar with its control id.
    bar->SendMsg(nullptr, 6, 190);
    g_windowMgr.ProcessInput();
    EXPECT_FALSE(g_windowMgr.GetWindow(WID_EQUIP));
    (void)other;
}

TEST_F(MenuIconBar, TheCartIconOpensTheCartWhileThePlayerHasOneEmptyOrNot)
{
    ScopedRestore<int> cart{g_sessionMgr.m_equipWindowValue, 0};
    ScopedRestore<CSessionMgr::ItemList> cartItems{g_sessionMgr.m_cart, {}};
    UIMenuIconWnd* bar = Make();
    ASSERT_NE(bar, nullptr);
    const auto click = [bar] {
        bar->SendMsg(nullptr, 6, 242);
        g_windowMgr.ProcessInput();
        return g_windowMgr.GetWindow(WID_MERCHANT_ITEM) != nullptr;
    };
    // Items left in the list do not make a cart.
    ITEM_RECORD wheel;
    wheel.index = 2;
    wheel.SetItemId(501);
    wheel.count = 1;
    g_sessionMgr.m_cart = {wheel};
    EXPECT_FALSE(click());
    // The cart status makes one, even an empty one; a second click closes it.
    g_sessionMgr.m_cart.clear();
    g_sessionMgr.SetEquipWindowValue(1);
    EXPECT_TRUE(click());
    EXPECT_FALSE(click());
    // Nothing while the merge window is open.
    Open(WID_MERGE_ITEM);
    EXPECT_FALSE(click());
}

TEST_F(MenuIconBar, BankAndAttendanceSendTheirRequests)
{
    UIMenuIconWnd* bar = Make();
    bar->SendMsg(nullptr, 6, 456);
    bar->SendMsg(nullptr, 6, 456);
    bar->SendMsg(nullptr, 6, 535);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], (Bytes{0xAB, 0x09, 0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(sent[1], sent[0]) << "every click asks again";
    EXPECT_EQ(sent[2], (Bytes{0x68, 0x0A, 0x05}));
    // With the attendance window open the icon closes it instead.
    Open(WID_CHECK_ATTENDANCE);
    bar->SendMsg(nullptr, 6, 535);
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(MenuIconBar, MailIsRefusedWhileAnItemImprovementWindowIsOpenInOrder)
{
    std::vector<std::string> lines;
    g_uiManagerHooks.printChatLine = [&](const std::string& line, uint32_t) { lines.push_back(line); };
    UIMenuIconWnd* bar = Make();
    Open(347);
    Open(343);
    bar->SendMsg(nullptr, 6, 471);
    EXPECT_FALSE(g_windowMgr.GetWindow(WID_RODEX_INBOX));
    g_windowMgr.DeleteWindow(343);
    g_windowMgr.ProcessInput();
    bar->SendMsg(nullptr, 6, 471);
    EXPECT_FALSE(g_windowMgr.GetWindow(WID_RODEX_INBOX));
}

TEST_F(MenuIconBar, DuringPlaybackOnlyIconsWhoseDataTheReplayHoldsWork)
{
    g_uiReplayHooks.isPlaying = [] { return true; };
    g_uiReplayHooks.viewOption = [](int option) { return option == 8; };
    EXPECT_FALSE(UIMenuIcon::IsControlBlocked(187));
    EXPECT_TRUE(UIMenuIcon::IsControlBlocked(189));
    EXPECT_TRUE(UIMenuIcon::IsControlBlocked(456));
    EXPECT_FALSE(UIMenuIcon::IsControlBlocked(505));
    UIMenuIconWnd* bar = Make();
    bar->SendMsg(nullptr, 6, 456);
    EXPECT_TRUE(sent.empty());
    // The toggle button is no icon and always works.
    bar->SendMsg(nullptr, 6, UIMenuIconWnd::kToggleId);
    EXPECT_FALSE(UIMenuIconWnd::IsOpenOption());
    g_uiReplayHooks = UIReplayHooks{};
    EXPECT_FALSE(UIMenuIcon::IsControlBlocked(456));
}

TEST_F(MenuIconBar, BalloonIsTheShortcutTextInTheNewStyle)
{
    UIMenuIcon icon(187, UIMenuIcon::Action::Toggle);
    icon.m_label = "Status";
    EXPECT_EQ(icon.BalloonText("Alt+A"), "Alt+A");
    EXPECT_EQ(icon.BalloonText(""), "");
    InterfaceStyle::Set(0);
    EXPECT_EQ(icon.BalloonText("Alt+A"), "Status (Alt+A)");
    EXPECT_EQ(icon.BalloonText(""), "Status");
}

TEST_F(ClassicMenuIconBar, HangsUnderTheBasicWindowAndFoldsToAStrip)
{
    UIWindow* basic = g_windowMgr.MakeWindow(WID_BASIC_INFO);
    basic->Move(40, 30);
    UIMenuIconWnd* bar = Make();
    EXPECT_EQ(bar->m_x, 40);
    EXPECT_EQ(bar->m_y, 30 + basic->m_height);
    EXPECT_EQ(bar->m_width, 220);
    EXPECT_EQ(bar->m_height, 197);
    EXPECT_EQ(bar->Icon(189)->m_x, 10 + 42 * 2);
    EXPECT_EQ(bar->Icon(189)->m_y, 14);
    EXPECT_EQ(bar->Icon(189)->m_width, 35);
    EXPECT_EQ(bar->Icon(188)->m_y, 14 + 43);
    EXPECT_EQ(bar->m_toggle->m_width, 220);
    EXPECT_EQ(bar->m_toggle->m_height, 9);
    bar->SendMsg(nullptr, 6, UIMenuIconWnd::kToggleId);
    EXPECT_EQ(bar->m_height, 15);
    EXPECT_EQ(bar->m_y, 30 + basic->m_height);
    EXPECT_EQ(bar->m_newMarker->m_x, 120);
}

} // namespace
