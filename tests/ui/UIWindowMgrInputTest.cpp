#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "3dlib/RenderGlobals.h"
#include "app/CMouse.h"
#include "foundation/shell/CShellHooks.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/ui/ModalAnswerMode.h"
#include "tests/ui/UIManagerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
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

// The login screen's background as the player sees it on an 800 x 600 screen (quarters of
// 200 across, thirds of 200 down): the picture over the whole screen, four tape strips
// along the bottom, the grade badge 10 pixels in from the top right corner, and the picture
// grid in two columns whose first row is a third of the screen high and the next half that.
TEST_F(UIInputTest, TheLoginBackgroundLaysOutItsPicturesOnTheScreen)
{
    RenderRig rig(0, 800, 600);
    ASSERT_EQ(rig.result, 0);
    const std::vector<uint32_t> pixels(203 * 115, 0xFF808080u);
    g_texMgr.SetImageSource([&](const char*, const std::function<void(const TexImage&)>& use) {
        use(TexImage{203, 115, pixels.data(), false});
        return true;
    });
    ModalAnswerMode mode(0);
    struct Placed
    {
        int left, top, right, bottom;
        bool operator==(const Placed&) const = default;
    };
    std::map<std::string, Placed> placed;
    const auto savedQuad = g_shellHooks.render.addQuad;
    g_shellHooks.render.addQuad = [&](const CShellHooks::Quad& q, int, const void* texture) {
        std::string name = texture ? static_cast<const CTexture*>(texture)->name : "";
        name = name.substr(name.find_last_of('\\') + 1);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        const auto [minX, maxX] = std::minmax_element(q.x, q.x + 4);
        const auto [minY, maxY] = std::minmax_element(q.y, q.y + 4);
        placed[name] = {static_cast<int>(std::lround(*minX)), static_cast<int>(std::lround(*minY)),
                        static_cast<int>(std::lround(*maxX)), static_cast<int>(std::lround(*maxY))};
    };
    g_windowMgr.RenderLoginBackground();
    g_shellHooks.render.addQuad = savedQuad;
    g_texMgr.DeleteAll();
    g_texMgr.SetImageSource({});

    EXPECT_EQ(placed["t_login.jpg"], (Placed{0, 0, 800, 600}));
    EXPECT_EQ(placed["t_gamegrade.tga"], (Placed{587, 10, 790, 125}));
    EXPECT_EQ(placed["t_r1.tga"], (Placed{10, -5, 210, 195}));
    EXPECT_EQ(placed["t_r2.tga"], (Placed{210, -5, 410, 195}));
    EXPECT_EQ(placed["t_r3.tga"], (Placed{10, 195, 210, 295}));
    EXPECT_EQ(placed["t_r4.tga"], (Placed{210, 195, 410, 295}));
    EXPECT_EQ(placed.count("t_r5.tga"), 0u) << "the grid stops two thirds down from its top";
    int strips = 0;
    for (const auto& [name, where] : placed)
        if (name.find(".tga") != std::string::npos && name.rfind("t_r", 0) != 0 && name != "t_gamegrade.tga")
        {
            ++strips;
            EXPECT_EQ(where.top, 500) << name;
            EXPECT_EQ(where.bottom, 600) << name;
            EXPECT_EQ(where.right - where.left, 200) << name;
        }
    EXPECT_EQ(strips, 4);
}

// The focused field repaints every pass (its caret blinks), and so does the window that
// holds it, except the guild position window, whose field alone repaints.
TEST_F(UIInputTest, TheFocusedFieldRepaintsWithItsWindowButNotInTheGuildPositionWindow)
{
    for (const int id : {900, static_cast<int>(WID_GUILD_POSITION_MANAGE)})
    {
        ProbeWindow* window = Open(id, 10, 10, 60, 60);
        auto* field = new ProbeWindow(5, 5, 20, 10);
        window->AddChild(field);
        g_windowMgr.SetFocusEdit(field);
        window->DoDraw(0);
        const int windowDraws = window->draws, fieldDraws = field->draws;
        Pass();
        window->DoDraw(0);
        EXPECT_EQ(field->draws, fieldDraws + 1) << id;
        EXPECT_EQ(window->draws, windowDraws + (id == WID_GUILD_POSITION_MANAGE ? 0 : 1)) << id;
        g_windowMgr.SetFocusEdit(nullptr);
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
}
