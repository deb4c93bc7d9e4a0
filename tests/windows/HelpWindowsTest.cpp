#include "controls/text/UITextViewer.h"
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

} // namespace
