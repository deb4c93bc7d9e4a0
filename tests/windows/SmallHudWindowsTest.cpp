// The small windows of the game screen: the translucent menu, the mail and roulette
// icons, the mileage counter, the warp list and the region selection overlay.
#include "app/CMouse.h"
#include "controls/lists/UIListBox.h"
#include "session/CSessionMgr.h"
#include "tests/support/ScopedRestore.h"
#include "tests/windows/CConnectSnsMgrAccess.h"
#include "tests/windows/SmallHudFixture.h"
#include "ui/UIManagerHooks.h"
#include "windows/navigation/UIShowWarpWnd.h"
#include "windows/posting/CConnectSnsMgr.h"
#include "windows/posting/UIControlRectWnd.h"
#include "windows/system/UIMileageWnd.h"
#include "windows/system/UITransMenuWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using SmallHudWindows = SmallHudFixture;

// A menu that keeps the ids it is told were picked.
class PickingMenu : public UITransMenuWnd
{
public:
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        if (msg == kMsgPicked)
            picked.push_back(static_cast<int>(a));
        return UITransMenuWnd::SendMsg(sender, msg, a, b, c, d);
    }
    std::vector<int> picked;
};

TEST_F(SmallHudWindows, TranslucentMenuTakesNamesUpTo23BytesAndFitsItsEntries)
{
    auto* menu = static_cast<UITransMenuWnd*>(g_windowMgr.MakeWindow(WID_TRANS_MENU));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->m_width, 30);
    EXPECT_EQ(menu->m_height, 40);
    menu->AddItem(std::string(24, 'x').c_str(), 1, true);
    EXPECT_TRUE(menu->Entries().empty()) << "a 24-byte name is refused";
    menu->AddItem(std::string(23, 'y').c_str(), 2, true);
    ASSERT_EQ(menu->Entries().size(), 1u);
    EXPECT_EQ(std::string(menu->Entries()[0].name.data()), std::string(23, 'y'));

    menu->ClearItems();
    for (const char* name : {"a", "bb", "ccc"})
        menu->AddItem(name, 7, true);
    // Three rows of 14 pixels and the margins; the widest name at font height 12 plus 5.
    EXPECT_EQ(menu->m_width, FakeText::Width("ccc", 12, false) + 5);
    EXPECT_EQ(menu->m_height, 52);

    // The background box follows the window.
    menu->Move(300, 200);
    UIBackgroundBox box;
    ASSERT_TRUE(menu->GetBackgroundBox(box));
    EXPECT_EQ(box.x, 300);
    EXPECT_EQ(box.y, 200);
    EXPECT_EQ(box.width, menu->m_width);
    EXPECT_EQ(box.height, 52);
    EXPECT_EQ(box.argb, 0x66000000u);
}

TEST_F(SmallHudWindows, TranslucentMenuPicksTheEnabledRowUnderThePointer)
{
    auto* menu = new PickingMenu;
    menu->Create(30, 40);
    g_windowMgr.AddWindow(menu);
    // No entries: no rows, and nothing divides by the count.
    menu->OnMouseMove(5, 20);
    EXPECT_EQ(menu->HoveredIndex(), -1);
    menu->OnDraw();

    menu->AddItem("go", 11, true);
    menu->AddItem("off", 12, false);
    menu->AddItem("stay", 13, true);
    const struct
    {
        int y;
        int row;
    } rows[] = {{4, -1}, {5, 0}, {18, 0}, {19, 1}, {32, 1}, {33, 2}, {46, 2}, {48, -1}};
    for (const auto& r : rows)
    {
        menu->OnMouseMove(5, r.y);
        EXPECT_EQ(menu->HoveredIndex(), r.row) << "y " << r.y;
    }
    // Each entry is drawn in the row the pointer finds it in.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(menu->RowAt(menu->RowTop(i)), i);

    menu->OnMouseMove(5, 20);
    menu->OnLBtnDown(5, 20);
    EXPECT_TRUE(menu->picked.empty()) << "a disabled entry sends nothing";
    menu->OnMouseMove(5, 50);
    menu->OnLBtnDown(5, 50);
    EXPECT_TRUE(menu->picked.empty()) << "below the rows nothing is picked";
    menu->SetItemEnabled(12, true);
    menu->OnMouseMove(5, 20);
    menu->OnLBtnDown(5, 20);
    menu->OnMouseMove(5, 40);
    menu->OnLBtnDown(5, 40);
    EXPECT_EQ(menu->picked, (std::vector<int>{12, 13}));
}

TEST_F(SmallHudWindows, MailIconIsRefusedWhileAnImprovementWindowIsOpenAndTogglesTheInbox)
{
    UIWindow* icon = g_windowMgr.MakeWindow(WID_OPEN_MAIL_BOX);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->m_x, 1024 - 234);
    EXPECT_EQ(icon->m_y, 16);
    const struct
    {
        int blocker;
        int message;
    } blockers[] = {{WID_REFINING, 2992}, {WID_GRADE_ENCHANT, 3715}, {WID_ENCHANT, 3843}};
    for (const auto& b : blockers)
    {
        ProbeWindow* blocker = Open(b.blocker);
        g_windowMgr.m_pendingChatLines.clear();
        icon->SendMsg(nullptr, 6, 187);
        EXPECT_EQ(ChatLines(), std::vector<std::string>{Msg(b.message)});
        EXPECT_EQ(g_windowMgr.m_pendingChatLines.front().second, 255u);
        EXPECT_FALSE(g_windowMgr.GetWindow(WID_RODEX_INBOX));
        g_windowMgr.DeleteWindow(b.blocker);
        (void)blocker;
    }
    g_windowMgr.m_pendingChatLines.clear();
    icon->SendMsg(nullptr, 6, 187);
    EXPECT_TRUE(WindowOpen(WID_RODEX_INBOX));
    icon->SendMsg(nullptr, 6, 187);
    EXPECT_FALSE(WindowOpen(WID_RODEX_INBOX));
    EXPECT_TRUE(ChatLines().empty());
}

TEST_F(SmallHudWindows, RouletteIconAsksOnlyWhileTheRouletteIsClosed)
{
    UIWindow* icon = g_windowMgr.MakeWindow(WID_OPEN_ROULLETTE);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->m_x, 1024 - 187);
    EXPECT_EQ(icon->m_y, 71);
    icon->SendMsg(nullptr, 6, 187);
    EXPECT_EQ(sent, (std::vector<Bytes>{{0x19, 0x0A}}));
    Open(WID_ROULLETTE);
    icon->SendMsg(nullptr, 6, 187);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SmallHudWindows, MileageCounterCountsDownOnceASecondWhileShown)
{
    ScopedRestore<CSessionMgr::MileageNotice> mileage{g_sessionMgr.m_mileage, {}};
    auto* counter = static_cast<UIMileageWnd*>(g_windowMgr.MakeWindow(WID_MILEAGE));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->m_show, 1) << "shown until the chat command clears its switch";
    EXPECT_EQ(counter->Tooltip(), "m2619 300");
    counter->SendMsg(nullptr, UIMileageWnd::kMsgValues, 1, 12, 0, 1);
    EXPECT_EQ(counter->TimeText(), "60 : 00");
    clock.Advance(999);
    counter->OnProcess();
    EXPECT_EQ(counter->RemainingSeconds(), 3600);
    clock.Advance(1);
    counter->OnProcess();
    EXPECT_EQ(counter->TimeText(), "59 : 59");
    // Two and a half seconds count two; the half carries to the next tick.
    clock.Advance(2500);
    counter->OnProcess();
    EXPECT_EQ(counter->RemainingSeconds(), 3597);
    clock.Advance(500);
    counter->OnProcess();
    EXPECT_EQ(counter->RemainingSeconds(), 3596);
    EXPECT_EQ(g_sessionMgr.m_mileage.elapsedSeconds, 4) << "the session counts along";
    // Hidden, it stands still.
    counter->SetShow(0);
    clock.Advance(5000);
    counter->OnProcess();
    EXPECT_EQ(counter->RemainingSeconds(), 3596);

    // At the cap the time shows dashes and stops.
    counter->SetShow(1);
    counter->SendMsg(nullptr, UIMileageWnd::kMsgValues, 1, 300, 100, 2);
    EXPECT_EQ(counter->TimeText(), "-- : --");
    clock.Advance(3000);
    counter->OnProcess();
    EXPECT_EQ(counter->RemainingSeconds(), 3500);

    // An inactive record clears the session's active flag and hides the counter; its
    // switch stays, so the next record shows it again.
    counter->SendMsg(nullptr, UIMileageWnd::kMsgValues, 0);
    EXPECT_EQ(g_sessionMgr.m_mileage.active, 0);
    EXPECT_EQ(counter->m_show, 0);
    EXPECT_EQ(g_windowMgr.MakeWindow(WID_MILEAGE)->m_show, 1);
}

TEST_F(SmallHudWindows, MileageClickAsksForTheCafePageExceptOnType20Maps)
{
    auto* counter = static_cast<UIMileageWnd*>(g_windowMgr.MakeWindow(WID_MILEAGE));
    ASSERT_NE(counter, nullptr);
    int mapType = 3;
    g_uiManagerHooks.currentMapType = [&mapType] { return mapType; };
    counter->OnLBtnUp(5, 5);
    ASSERT_EQ(sent.size(), 1u);
    Bytes expected = {0x16, 0x0A, 'G', 'O', 'L', 'D', 'P', 'C', 'C', 'A', 'F', 'E'};
    expected.resize(26, 0);
    EXPECT_EQ(sent[0], expected);
    mapType = 20;
    counter->OnLBtnUp(5, 5);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SmallHudWindows, WarpListNamesRandomAndCancelByTheirTexts)
{
    auto* warps = static_cast<UIShowWarpWnd*>(g_windowMgr.MakeWindow(WID_SHOW_WARP));
    ASSERT_NE(warps, nullptr);
    EXPECT_EQ(warps->m_width, 280);
    EXPECT_EQ(warps->m_height, 120);
    EXPECT_EQ(warps->m_x, 200 + (1024 - 640) / 2);
    EXPECT_EQ(warps->m_y, 300 * 768 / 480);
    for (const char* name : {"Random", "Velmoor", "cancel"})
        warps->SendMsg(nullptr, UIShowWarpWnd::kMsgAddName, reinterpret_cast<intptr_t>(name));
    ASSERT_NE(warps->List(), nullptr);
    ASSERT_EQ(warps->List()->m_lines.size(), 3u);
    EXPECT_EQ(warps->List()->m_lines[0], Msg(212));
    EXPECT_EQ(warps->List()->m_lines[1], UIShowWarpWnd::LineOf("Velmoor"));
    EXPECT_EQ(warps->List()->m_lines[2], Msg(218));
    warps->SendMsg(nullptr, 6, UIShowWarpWnd::kClose);
    EXPECT_FALSE(WindowOpen(WID_SHOW_WARP));
}

// A posting window that keeps the rectangles handed to it.
class CaptureProbe : public ProbeWindow, public SnsCaptureTarget
{
public:
    CaptureProbe() : ProbeWindow(0, 0, 318, 382) {}
    void SetCaptureRect(const Rect& rect) override { rects.push_back(rect); }
    void CaptureForSns() override { ++captures; }
    std::vector<Rect> rects;
    int captures = 0;
};

class RegionOverlay : public SmallHudFixture
{
protected:
    RegionOverlay()
    {
        posting = new CaptureProbe;
        posting->m_id = WID_CONNECT_TWITTER;
        g_windowMgr.AddWindow(posting);
        g_windowMgr.m_windowById[WID_CONNECT_TWITTER] = posting;
        overlay = static_cast<UIControlRectWnd*>(g_windowMgr.MakeWindow(WID_CONTROL_RECT));
    }

    void MouseAt(int x, int y)
    {
        g_mouse.SetX(x);
        g_mouse.SetY(y);
    }

    CaptureProbe* posting = nullptr;
    UIControlRectWnd* overlay = nullptr;
};

TEST_F(RegionOverlay, DragsCutTheWidthTo12PixelMultiplesFromTheStart)
{
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->m_width, 1024);
    EXPECT_EQ(overlay->m_height, 768);
    struct Case
    {
        const char* what;
        int fromX, toX;
        SnsCaptureTarget::Rect highlight, captured;
    } cases[] = {
        {"100 px right", 200, 300, {200, 100, 296, 300}, {200, 100, 296, 300}},
        {"100 px left", 300, 200, {200, 100, 304, 300}, {204, 100, 300, 300}},
        {"from x 0", 0, 100, {0, 0, 0, 0}, {0, 100, 96, 300}},
    };
    for (const Case& c : cases)
    {
        overlay->m_dragging = false;
        overlay->m_done = 0;
        MouseAt(c.fromX, 100);
        overlay->OnLBtnDown(0, 0);
        MouseAt(c.toX + 50, 100);
        overlay->OnLBtnDown(0, 0); // a second press changes nothing
        EXPECT_EQ(overlay->m_startX, static_cast<float>(c.fromX)) << c.what;
        const SnsCaptureTarget::Rect h = overlay->DragHighlight(static_cast<float>(c.toX), 300.0f);
        EXPECT_EQ(h.left, c.highlight.left) << c.what;
        EXPECT_EQ(h.right, c.highlight.right) << c.what;
        EXPECT_EQ(h.top, c.highlight.top) << c.what;
        EXPECT_EQ(h.bottom, c.highlight.bottom) << c.what;
        const SnsCaptureTarget::Rect r = overlay->ReleaseRect(static_cast<float>(c.toX), 300.0f);
        EXPECT_EQ(r.left, c.captured.left) << c.what;
        EXPECT_EQ(r.top, c.captured.top) << c.what;
        EXPECT_EQ(r.right, c.captured.right) << c.what;
        EXPECT_EQ(r.bottom, c.captured.bottom) << c.what;
    }
}

TEST_F(RegionOverlay, ReleaseHandsTheRectangleOverAndCloses)
{
    ASSERT_NE(overlay, nullptr);
    overlay->m_done = 0;
    overlay->m_mode = 1;
    overlay->Begin();
    EXPECT_EQ(overlay->m_alphaTarget, 128u);
    MouseAt(300, 120);
    overlay->OnLBtnDown(0, 0);
    MouseAt(200, 220);
    overlay->OnMouseMove(0, 0);
    EXPECT_TRUE(posting->rects.empty());
    overlay->OnLBtnUp(0, 0);
    ASSERT_EQ(posting->rects.size(), 1u);
    EXPECT_EQ(posting->rects[0].left, 204);
    EXPECT_EQ(posting->rects[0].right, 300);
    EXPECT_EQ(posting->rects[0].top, 120);
    EXPECT_EQ(posting->rects[0].bottom, 220);
    EXPECT_EQ(posting->captures, 1);
    EXPECT_FALSE(WindowOpen(WID_CONTROL_RECT));
}

TEST_F(RegionOverlay, WholeScreenModeTakesTheClientAreaAtTheFirstMove)
{
    ASSERT_NE(overlay, nullptr);
    overlay->m_done = 0;
    overlay->m_mode = 2;
    overlay->Begin();
    EXPECT_TRUE(posting->rects.empty());
    overlay->OnMouseMove(10, 10);
    ASSERT_EQ(posting->rects.size(), 1u);
    EXPECT_EQ(posting->rects[0].right, 1024);
    EXPECT_EQ(posting->rects[0].bottom, 768);
    EXPECT_FALSE(WindowOpen(WID_CONTROL_RECT));
}

TEST_F(RegionOverlay, ADoneOverlayReportsNothing)
{
    ASSERT_NE(overlay, nullptr);
    overlay->m_done = 1;
    overlay->m_mode = 2;
    overlay->OnMouseMove(10, 10);
    EXPECT_TRUE(posting->rects.empty());
    EXPECT_TRUE(WindowOpen(WID_CONTROL_RECT));
}

TEST_F(RegionOverlay, ThePostingManagerIsMadeOnceAndClosesAnOpenPostingWindow)
{
    ASSERT_TRUE(CConnectSnsMgr::CreateInstance());
    EXPECT_FALSE(CConnectSnsMgr::CreateInstance());
    ASSERT_NE(TestAccess<CConnectSnsMgr>::Instance(), nullptr);
    EXPECT_TRUE(TestAccess<CConnectSnsMgr>::Instance()->IsMade());
    EXPECT_EQ(CConnectSnsMgr::IsPostingWindowClosed(), 0);
    EXPECT_TRUE(CConnectSnsMgr::IsPostingOpen());
    CConnectSnsMgr::DestroyInstance();
    EXPECT_EQ(TestAccess<CConnectSnsMgr>::Instance(), nullptr);
    EXPECT_FALSE(CConnectSnsMgr::IsPostingOpen());
}

} // namespace
