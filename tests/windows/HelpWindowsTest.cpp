#include "controls/buttons/UIBitmapButton.h"
#include "controls/text/UIStaticText.h"
#include "controls/text/UITextViewer.h"
#include "resource/CResMgr.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/PartyBookingFixture.h"
#include "windows/navigation/UINavigationHelpWnd.h"
#include "windows/party/UIPartyBookingHelpWnd.h"

#include <gtest/gtest.h>

namespace
{

using HelpWindows = PartyBookingFixture;

TEST_F(HelpWindows, BookingHelpShowsTheScriptTextWrappedAndOpensOnce)
{
    const char* help = "function GetPartyBookingHelp(n) return string.rep('word ', 20) end\n";
    lua.RunBuffer(help, static_cast<int>(std::char_traits<char>::length(help)));
    auto* window = dynamic_cast<UIPartyBookingHelpWnd*>(g_windowMgr.MakeWindow(WID_PARTY_BOOKING_HELP));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_show, 1);
    const std::vector<std::string>& lines = window->Viewer()->m_lines;
    EXPECT_GE(lines.size(), 2u) << "100 characters take more than one line";
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_PARTY_BOOKING_HELP), nullptr);
    window->SendMsg(nullptr, 6, UIBookingFrameWnd::kCloseId);
    EXPECT_FALSE(WindowOpen(WID_PARTY_BOOKING_HELP));
}

TEST_F(HelpWindows, WithoutAScriptTheBookingHelpStaysEmpty)
{
    auto* window = dynamic_cast<UIPartyBookingHelpWnd*>(g_windowMgr.MakeWindow(WID_PARTY_BOOKING_HELP));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Viewer()->m_lines.empty());
}

TEST_F(HelpWindows, RouteFinderHelpListsItsTextsWithBlankLines)
{
    auto* window = dynamic_cast<UINavigationHelpWnd*>(g_windowMgr.MakeWindow(WID_NAVIGATION_HELP));
    ASSERT_NE(window, nullptr);
    const std::vector<std::string>& lines = window->Viewer()->m_lines;
    ASSERT_GE(lines.size(), 30u);
    EXPECT_EQ(lines.front(), Msg(2241));
    EXPECT_EQ(lines.back(), Msg(3218));
    window->SendMsg(nullptr, 6, UIBookingFrameWnd::kCloseId);
    EXPECT_FALSE(WindowOpen(WID_NAVIGATION_HELP));
}

// The booking, help and store-search windows draw the frame's own title bar, with the
// system icon and the title in it, and the frame's button bar; the booking windows' titles
// stand over a white shadow.
TEST_F(HelpWindows, TheBookingFamilyWearsTheFramesTitleAndButtonBars)
{
    constexpr uint32_t kTitleTile = 0x7090C0, kButtonTile = 0x40A060, kIcon = 0x302010;
    const std::pair<const char*, uint32_t> art[] = {
        {"titlebar_left", kTitleTile}, {"titlebar_mid", kTitleTile},   {"titlebar_right", kTitleTile},
        {"btnbar_left2", kButtonTile}, {"btnbar_mid2", kButtonTile},   {"btnbar_right2", kButtonTile},
        {"sys_base_off", kIcon},       {"sys_base_on", kIcon},
    };
    for (const auto& [name, colour] : art)
    {
        const bool bar = std::string(name).find("bar") != std::string::npos;
        ASSERT_TRUE(data.WriteUIPicture(std::string("basic_interface\\") + name + ".bmp", bar ? 8 : 11,
                                        bar ? (colour == kButtonTile ? 21 : 17) : 11, 0xFF000000u | colour));
    }
    // The pictures leave the resource cache with the test, however it ends.
    struct Unload
    {
        Unload() { CResMgr::GetInstance()->UnloadAll(); }
        ~Unload() { CResMgr::GetInstance()->UnloadAll(); }
    } unload;
    const char* info = "function GetWindowInfo(id) return 440, 400, 100, 80 end\n";
    lua.RunBuffer(info, static_cast<int>(std::char_traits<char>::length(info)));
    const struct
    {
        int id;
        bool buttonBar;
        bool shadowedTitle;
    } windows[] = {
        {WID_SEEK_PARTY_LIST, true, true}, {WID_SEEK_PARTY_MB, true, true},         {WID_SEEK_PARTY, true, true},
        {WID_JOB_LIST, true, true},        {WID_PARTY_BOOKING_HELP, false, false}, {WID_NAVIGATION_HELP, false, false},
        {WID_SERACH_STORE_INFO, false, false},
    };
    for (const auto& w : windows)
    {
        SCOPED_TRACE(w.id);
        UIWindow* window = g_windowMgr.MakeWindow(w.id);
        ASSERT_NE(window, nullptr);
        window->OnDraw();
        EXPECT_EQ(SurfacePixel(*window, window->m_width / 2, 1), kTitleTile);
        EXPECT_EQ(SurfacePixel(*window, window->m_width / 2, window->m_height - 1) == kButtonTile, w.buttonBar);
        // The system icon of the title bar stands at (3, 3), drawn or as the frame's button.
        bool icon = SurfacePixel(*window, 5, 5) == kIcon;
        for (UIWindow* child : window->m_children)
            icon = icon || (child->m_x == 3 && child->m_y == 3 && dynamic_cast<UIBitmapButton*>(child));
        EXPECT_TRUE(icon);
        bool shadowed = false;
        for (UIWindow* child : window->m_children)
            if (auto* label = dynamic_cast<UIStaticText*>(child); label && child->m_x == 16 && child->m_y == 2)
                shadowed = label->m_shadow != 0;
        EXPECT_EQ(shadowed, w.shadowedTitle);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}

} // namespace
