#include "3dlib/RenderGlobals.h"
#include "app/CMouse.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"
#include "tests/ui/UIManagerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Drives the mouse as the window procedure would and runs one input pass.
class UIInputTest : public UIManagerFixture
{
protected:
    UIInputTest() : clock(100000)
    {
        g_mouse.ClearButtons();
        g_mouse.SetX(0);
        g_mouse.SetY(0);
        MoveTo(0, 0);
    }

    int MoveTo(int x, int y)
    {
        g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, x, y);
        return Pass();
    }
    int Press(int x, int y)
    {
        g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, x, y);
        g_mouse.OnMessage(platform::WM_LBUTTONDOWN, 0, x, y);
        return Pass();
    }
    int Release()
    {
        g_mouse.OnMessage(platform::WM_LBUTTONUP, 0, g_mouse.GetX(), g_mouse.GetY());
        return Pass();
    }
    int Pass()
    {
        clock.Advance(10);
        g_mouse.Update();
        return g_windowMgr.ProcessInput();
    }

    testsupport::ManualClock clock;
};

} // namespace

TEST_F(UIInputTest, APressOnEmptyScreenClosesTheDropDownListAndAnswers0)
{
    Open(WID_COMBO_BOX, 100, 100, 50, 50);
    UIWindow* item = Open(WID_ITEM, 0, 0, 50, 50);
    Press(10, 10);
    EXPECT_EQ(g_windowMgr.m_lastMadeWnd, item);
    Release();
    EXPECT_EQ(Press(500, 500), 0);
    EXPECT_EQ(g_windowMgr.m_lastMadeWnd, nullptr);
    EXPECT_EQ(g_windowMgr.Dedicated(WID_COMBO_BOX), nullptr);
}

TEST_F(UIInputTest, APressInsideTheDropDownListOrItsChildrenKeepsItOpen)
{
    ProbeWindow* list = Open(WID_COMBO_BOX, 100, 100, 50, 50);
    list->AddChild(new ProbeWindow(5, 5, 10, 10));
    EXPECT_EQ(Press(107, 107), 1);
    EXPECT_EQ(g_windowMgr.Dedicated(WID_COMBO_BOX), list);
}

TEST_F(UIInputTest, AModalWindowTakesTheMouseFromEveryOther)
{
    ProbeWindow* other = Open(WID_ITEM, 0, 0, 50, 50);
    ProbeWindow box(300, 300, 50, 50);
    g_windowMgr.m_modalWnd = &box;
    EXPECT_EQ(Press(10, 10), 1);
    for (const std::string& e : other->events)
        EXPECT_TRUE(e == "enter" || e == "leave") << e << ": only the hit test's notices reach it";
    g_windowMgr.m_modalWnd = nullptr;
}

TEST_F(UIInputTest, ADoubleClickReachesOnlyTheDoubleClickHandlerWithoutCapture)
{
    ProbeWindow* w = Open(WID_ITEM, 0, 0, 50, 50);
    Press(10, 10);
    Release();
    w->events.clear();
    Press(10, 10); // within the interval, not moved: a double click
    EXPECT_EQ(std::count(w->events.begin(), w->events.end(), "dbl 10,10"), 1);
    EXPECT_EQ(std::count(w->events.begin(), w->events.end(), "down 10,10"), 0);
    Release();

    // The window holding the capture gets the press and then the double click.
    w->events.clear();
    g_windowMgr.SetCapture(w);
    clock.Advance(1000);
    Press(12, 12);
    Release();
    w->events.clear();
    Press(12, 12);
    ASSERT_GE(w->events.size(), 2u);
    EXPECT_EQ(w->events[0], "down 12,12");
    EXPECT_EQ(w->events[1], "dbl 12,12");
    Release();

    // During a replay in the game mode, neither.
    g_windowMgr.ReleaseCapture();
    g_uiReplayHooks.isPlaying = [] { return true; };
    clock.Advance(1000);
    Press(10, 10);
    Release();
    w->events.clear();
    Press(10, 10);
    EXPECT_EQ(std::count(w->events.begin(), w->events.end(), "dbl 10,10"), 0);
}

TEST_F(UIInputTest, MovingAcrossWindowsEntersLeavesAndTellsTheOldOneOnce)
{
    ProbeWindow* a = Open(WID_ITEM, 0, 0, 50, 50);
    ProbeWindow* b = Open(WID_STATUS, 100, 0, 50, 50);
    MoveTo(10, 10);
    a->events.clear();
    MoveTo(110, 10);
    EXPECT_EQ(b->events.front(), "enter");
    EXPECT_NE(std::find(a->events.begin(), a->events.end(), "leave"), a->events.end());
    EXPECT_NE(std::find(a->events.begin(), a->events.end(), "move 110,10"), a->events.end())
        << "the old window sees the mouse outside itself";
    EXPECT_EQ(g_windowMgr.m_hoverWnd, b);
}

TEST_F(UIInputTest, AStillMouseHoversAndClickThroughAnswers2)
{
    ProbeWindow* w = Open(WID_ITEM, 0, 0, 50, 50);
    w->clickThrough = true;
    EXPECT_EQ(MoveTo(5, 5), 2);
    w->events.clear();
    EXPECT_EQ(Pass(), 2);
    EXPECT_NE(std::find(w->events.begin(), w->events.end(), "hover 5,5"), w->events.end());
}

TEST_F(UIInputTest, AClickActivatesOnlyWindowsThatCanBeActivated)
{
    ProbeWindow* low = Open(WID_ITEM, 0, 0, 50, 50);
    Open(WID_STATUS, 200, 0, 50, 50);
    Press(10, 10);
    EXPECT_EQ(Ids().back(), WID_STATUS);
    Release();
    low->activates = true;
    clock.Advance(1000); // a plain press, not a double click
    Press(10, 10);
    EXPECT_EQ(Ids().back(), WID_ITEM);
}

TEST_F(UIInputTest, AWindowDeletedByItsOwnHandlerGetsNothingMore)
{
    struct SelfRemoving : ProbeWindow
    {
        using ProbeWindow::ProbeWindow;
        void OnLBtnDown(int, int) override { g_windowMgr.RemoveAllWindows(); }
    };
    auto* w = new SelfRemoving(0, 0, 50, 50);
    g_windowMgr.AddWindow(w);
    Press(5, 5); // the pass must not touch the deleted window
    EXPECT_TRUE(g_windowMgr.m_windowList.empty());
}

TEST_F(UIInputTest, DefaultFocusSkipsControlsAtTheLeftOrTopEdge)
{
    ProbeWindow* w = Open(WID_LOGIN, 0, 0, 100, 100);
    auto* edge = new ProbeWindow(0, 10, 10, 10);
    auto* inside = new ProbeWindow(5, 10, 10, 10);
    edge->focusable = inside->focusable = true;
    w->AddChild(edge);
    w->AddChild(inside);
    g_windowMgr.SetDefaultFocus();
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), inside);
    EXPECT_EQ(inside->events.back(), "focus");
}

TEST_F(UIInputTest, ADropGoesToTheWindowUnderThePoint)
{
    ProbeWindow* w = Open(WID_ITEM, 10, 10, 50, 50);
    UIDragInfo drag;
    EXPECT_TRUE(g_windowMgr.DropAt(20, 25, &drag));
    EXPECT_EQ(drag.dropTarget, w);
    EXPECT_FALSE(g_windowMgr.DropAt(500, 500, &drag));
}

TEST_F(UIInputTest, TheSkillListRepaintsEveryPassOnlyInItsFullView)
{
    UIWindow* skills = Open(WID_NEW_SKILL_LIST, 500, 400, 50, 50);
    UIWindow* equip = Open(WID_EQUIP, 600, 400, 50, 50);
    const int saved = g_sessionMgr.m_isSimpleSkillWnd;
    for (int simple : {0, 1})
    {
        SCOPED_TRACE(simple ? "simple view" : "full view");
        g_sessionMgr.m_isSimpleSkillWnd = simple;
        skills->m_dirty = 0;
        equip->m_dirty = 0;
        MoveTo(10, 10);
        EXPECT_EQ(skills->m_dirty, simple ? 0 : 1);
        EXPECT_EQ(equip->m_dirty, 1) << "the equipment window repaints in either view";
    }
    g_sessionMgr.m_isSimpleSkillWnd = saved;
}

// The crash reporter learns which step of the drawing was running: one mark before each
// step of each shown window, one at the start and one at the end.
TEST_F(UIInputTest, EachStepOfDrawingAWindowLeavesItsMarkForTheCrashReporter)
{
    Open(900, 10, 10, 20, 20);
    Open(901, 40, 10, 20, 20)->SetShow(0);
    std::vector<int> lines;
    std::vector<std::string> files;
    const auto saved = g_rendererHooks.crashBreadcrumb;
    g_rendererHooks.crashBreadcrumb = [&](const char* file, int line)
    {
        files.emplace_back(file);
        lines.push_back(line);
    };
    g_windowMgr.Render();
    g_rendererHooks.crashBreadcrumb = saved;
    EXPECT_EQ(lines, (std::vector<int>{3629, 3657, 3661, 3669, 3675, 3681, 3700, 3706, 3716, 3722, 3729, 3733,
                                       3742}));
    EXPECT_EQ(files, std::vector<std::string>(lines.size(), "uiwindowmgr"));
}
