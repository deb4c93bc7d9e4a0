// The quit and restart menus, the lost-connection notice, the auto-reply text and the list
// notice: made by the window factory, their buttons and keys as the player presses them,
// and what reaches the map server.
#include "windows/system/NoticeWindows.h"
#include "app/CModeMgr.h"
#include "app/net/PacketReader.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIBarGraph2.h"
#include "controls/lists/UIListBox.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UITextViewer.h"
#include "foundation/text/MsgStringTable.h"
#include "session/CSessionMgr.h"
#include "tests/game/GameModeOnMap.h"
#include "tests/game/NumberedMsgStrings.h"
#include "tests/game/RequestCapture.h"
#include "tests/support/CModeMgrAccess.h"
#include "tests/support/ImageWriters.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "ui/UIManagerHooks.h"
#include "ui/UIReplayHooks.h"
#include "ui/UISnapHooks.h"
#include "ui/UIWindowMgr.h"
#include "windows/common/UIToolTipWnd.h"
#include "windows/system/UIAutoMessageWnd.h"
#include "windows/system/UIDisconnectedServerMsgWnd.h"
#include "windows/system/UILoadingWnd.h"
#include "windows/system/UIQuitWnd.h"
#include "windows/system/UIRestartWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class NoticeWindowsTest : public testing::Test
{
protected:
    NoticeWindowsTest()
    {
        NoticeWindows::RegisterWindowClasses();
        g_modeMgr.SetCurMode(&map.mode, CModeMgr::MODE_GAME);
        g_windowMgr.SetScreenSize(1024, 768);
        // The pictures of the menu buttons and of OK and Cancel, so that they take clicks.
        const std::vector<uint32_t> pixels(40 * 20, 0xFFD0DCE8u);
        const std::vector<uint8_t> bmp = fixtures::Bmp24(40, 20, pixels);
        const std::string folder = "data/texture/유저인터페이스/";
        for (const char* menu : {"esc_01", "esc_02", "esc_03", "esc_04"})
            for (const char* state : {"a", "b", "c"})
                map.data.Write(folder + menu + state + ".bmp", std::string(bmp.begin(), bmp.end()));
        for (const char* button : {"btn_ok", "btn_cancel"})
            for (const char* state : {"", "_a", "_b"})
                map.data.Write(folder + button + state + ".bmp", std::string(bmp.begin(), bmp.end()));
    }
    ~NoticeWindowsTest() override
    {
        for (int id : {int{WID_QUIT}, int{WID_RESTART}, int{WID_DISCONNECTED_SERVER_MSG}, int{WID_AUTO_MESSAGE},
                       int{WID_TOOL_TIP}, 269})
            g_windowMgr.DeleteWindow(id);
        g_windowMgr.ProcessInput();
        UnregisterWindowClasses(NoticeWindows::RegisterWindowClasses);
        TestAccess<CModeMgr>::Reset(g_modeMgr);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_uiManagerHooks = UIManagerHooks{};
        g_uiReplayHooks = UIReplayHooks{};
        g_uiSnapHooks = UISnapHooks{};
    }
    void SetUp() override
    {
        ASSERT_TRUE(requests.connected);
        ASSERT_TRUE(texts.loaded);
    }

    static void Click(UIWindow* window, int id)
    {
        UIWindow* button = nullptr;
        for (UIWindow* child : window->m_children)
            if (child->m_id == id)
                button = child;
        ASSERT_NE(button, nullptr) << id;
        button->OnLBtnDown(1, 1);
        button->OnLBtnUp(1, 1);
    }
    // Enter (0) or a button.
    static void Press(UIWindow* window, int id)
    {
        if (id == 0)
            window->SendMsg(nullptr, 0);
        else
            Click(window, id);
    }
    // The game-session requests among those sent: restart or character select (0x00B2)
    // and quit (0x018A), each as its id and first payload byte.
    std::vector<std::pair<uint16_t, uint8_t>> SessionRequests()
    {
        std::vector<std::pair<uint16_t, uint8_t>> out;
        for (const std::vector<uint8_t>& packet : requests.Sent(map.mode))
        {
            const uint16_t id = PacketReader(packet).U16(0);
            if ((id == 0x00B2 || id == 0x018A) && packet.size() >= 3)
                out.emplace_back(id, packet[2]);
        }
        return out;
    }

    GameModeOnMap map{std::vector<std::string>(8, "........")};
    NumberedMsgStrings texts{map.data};
    RequestCapture requests;
};

using Requests = std::vector<std::pair<uint16_t, uint8_t>>;

TEST_F(NoticeWindowsTest, TheQuitAndRestartMenusAnswerTheirButtonsAndClose)
{
    struct Case
    {
        int window;
        int press; // 0: Enter
        Requests sent;
        bool partyAgencyClosed;
    } cases[] = {
        {WID_QUIT, 0, {{0x018A, 0}}, false},
        {WID_QUIT, UIQuitWnd::kCharSelectId, {{0x00B2, 1}}, false},
        {WID_QUIT, UIQuitWnd::kCancelId, {}, false},
        {WID_RESTART, 0, {{0x00B2, 1}}, true},
        {WID_RESTART, UIRestartWnd::kSavePointId, {{0x00B2, 0}}, false},
        {WID_RESTART, UIRestartWnd::kQuitId, {{0x018A, 0}}, false},
        {WID_RESTART, UIRestartWnd::kCancelId, {}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.window) + " " + std::to_string(c.press));
        UIWindow* menu = g_windowMgr.MakeWindow(c.window);
        ASSERT_NE(menu, nullptr);
        g_windowMgr.MakeWindow(269);
        const bool agencyOpen = g_windowMgr.GetWindow(269) != nullptr;
        // Escape does nothing: neither menu has a cancel key.
        menu->SendMsg(nullptr, 1);
        EXPECT_EQ(SessionRequests(), Requests{});
        g_windowMgr.ProcessInput();
        ASSERT_EQ(g_windowMgr.GetWindow(c.window), menu);
        Press(menu, c.press);
        EXPECT_EQ(SessionRequests(), c.sent);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(g_windowMgr.GetWindow(c.window), nullptr);
        if (agencyOpen)
        {
            EXPECT_EQ(g_windowMgr.GetWindow(269) == nullptr, c.partyAgencyClosed);
        }
        g_windowMgr.DeleteWindow(269);
        g_windowMgr.ProcessInput();
    }
}

TEST_F(NoticeWindowsTest, TheLostConnectionNoticeTakesTheGameBackToTheLogin)
{
    auto* notice = dynamic_cast<UIDisconnectedServerMsgWnd*>(g_windowMgr.MakeWindow(WID_DISCONNECTED_SERVER_MSG));
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(notice->m_viewer, nullptr);
    ASSERT_FALSE(notice->m_viewer->m_lines.empty());
    EXPECT_EQ(notice->m_viewer->m_lines.front(), MsgStr(2));
    notice->SendMsg(nullptr, 0);
    EXPECT_EQ(g_modeMgr.GetNextModeType(), CModeMgr::MODE_LOGIN);
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_DISCONNECTED_SERVER_MSG), notice) << "leaving the mode removes it, not OK";
}

TEST_F(NoticeWindowsTest, TheAutoReplyTextIsKeptAndShownAgainSelected)
{
    ScopedRestore<std::string> kept{g_sessionMgr.m_autoMessageText, "Back soon"};
    auto* window = dynamic_cast<UIAutoMessageWnd*>(g_windowMgr.MakeWindow(WID_AUTO_MESSAGE));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_edit->GetText(), "Back soon");
    EXPECT_EQ(window->m_edit->m_maxLength, UIAutoMessageWnd::kMaxBytes);
    window->m_edit->SetText("Out fishing");
    RecordingChatWnd::s_lines.clear();
    Click(window, UIAutoMessageWnd::kOkId);
    EXPECT_EQ(g_sessionMgr.m_autoMessageText, "Out fishing");
    ASSERT_FALSE(RecordingChatWnd::s_lines.empty());
    EXPECT_EQ(RecordingChatWnd::s_lines.back(), (std::pair{std::string(MsgStr(942)), 0x64FFFFu}));
    g_windowMgr.ProcessInput();
    EXPECT_EQ(g_windowMgr.GetWindow(WID_AUTO_MESSAGE), nullptr);

    window = dynamic_cast<UIAutoMessageWnd*>(g_windowMgr.MakeWindow(WID_AUTO_MESSAGE));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_edit->GetText(), "Out fishing");
}

TEST_F(NoticeWindowsTest, TheListNoticeGoesWithEitherButton)
{
    for (int id : {UIToolTipWnd::kOkId, UIToolTipWnd::kCancelId})
    {
        auto* notice = dynamic_cast<UIToolTipWnd*>(g_windowMgr.MakeWindow(WID_TOOL_TIP));
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->m_list->m_lines, (std::vector<std::string>{"__________", "**********"}));
        Click(notice, id);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(g_windowMgr.GetWindow(WID_TOOL_TIP), nullptr) << id;
    }
}

} // namespace

namespace
{

TEST(LoadingPicture, GoesInTurnThenShowsTheFirstPictureOnceUnlessRandomOrAfterAnAirplane)
{
    const std::string first = UIPath("loading00.jpg");
    const std::vector<std::string> three = {"a.jpg", "b.jpg", "c.jpg"};
    const struct
    {
        const char* what;
        std::vector<std::string> pictures;
        bool airplane, random;
        int roll;
        std::vector<std::string> shown; // over as many loads
    } cases[] = {
        {"in turn", three, false, false, 0, {"a.jpg", "b.jpg", "c.jpg", first, "a.jpg"}},
        {"none listed", {}, false, false, 0, {first, first, first}},
        {"random", three, false, true, 7, {"b.jpg", "b.jpg"}},
        {"random, none listed", {}, false, true, 7, {first}},
        {"after an airplane", three, true, true, 7, {UIPath("loading_airplane.jpg")}},
    };
    for (const auto& c : cases)
    {
        int turn = 0;
        std::vector<std::string> shown;
        for (size_t i = 0; i < c.shown.size(); ++i)
            shown.push_back(UILoadingWnd::ChoosePicture(c.pictures, c.airplane, c.random, c.roll, &turn));
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

TEST_F(NoticeWindowsTest, TheLoadingBarTakesItsPercentage)
{
    auto* loading = dynamic_cast<UILoadingWnd*>(g_windowMgr.MakeWindow(WID_LOADING));
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->m_bar, nullptr);
    EXPECT_EQ((std::pair{loading->m_bar->m_width, loading->m_bar->m_height}), (std::pair{240, 15}));
    g_windowMgr.SendMsg(4, 40, 0, 0, 0);
    EXPECT_FLOAT_EQ(loading->m_bar->m_percent, 40.0f);
    g_windowMgr.DeleteWindow(WID_LOADING);
}

} // namespace
