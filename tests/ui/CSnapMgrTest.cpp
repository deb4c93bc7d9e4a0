#include "ui/CSnapMgr.h"
#include "app/CMouse.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "tests/support/ManualClock.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/ui/CSnapMgrAccess.h"
#include "tests/ui/UIManagerFixture.h"

#include <gtest/gtest.h>

namespace
{

class CSnapMgrTest : public UIManagerFixture
{
protected:
    CSnapMgrTest() : clock(50000)
    {
        g_snapMgr.Clear();
        g_snapMgr.FillHooks(g_uiSnapHooks);
        g_mouse.ClearButtons();
        Mouse(platform::WM_MOUSEMOVE, 0, 0);
    }
    ~CSnapMgrTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        g_snapMgr.Clear();
    }

    UIFrameWnd* Frame(int id, int x, int y, int w, int h)
    {
        auto* frame = new UIFrameWnd;
        frame->Create(w, h);
        frame->Move(x, y);
        frame->m_id = id;
        g_windowMgr.AddWindow(frame);
        return frame;
    }
    void Mouse(uint32_t msg, int x, int y)
    {
        g_mouse.OnMessage(msg, 0, x, y);
        clock.Advance(600);
        g_mouse.Update();
        g_windowMgr.ProcessInput();
    }
    void Drag(int fromX, int fromY, int toX, int toY)
    {
        Mouse(platform::WM_MOUSEMOVE, fromX, fromY);
        Mouse(platform::WM_LBUTTONDOWN, fromX, fromY);
        Mouse(platform::WM_MOUSEMOVE, toX, toY);
        Mouse(platform::WM_LBUTTONUP, toX, toY);
    }

    testsupport::ManualClock clock;
};

} // namespace

TEST_F(CSnapMgrTest, OnlyExactEdgesAttachAndTouchingCornersCountAsASideEdge)
{
    struct Case
    {
        const char* what;
        int bx, by;
        int edgeOfA; // where B lies at A, -1 none
    } cases[] = {
        {"B right of A", 150, 100, CSnapMgr::kRight},
        {"B one pixel right of A", 151, 100, -1},
        {"B left of A", 70, 120, CSnapMgr::kLeft},
        {"B below A", 110, 140, CSnapMgr::kBottom},
        {"B above A", 90, 60, CSnapMgr::kTop},
        // A's top-right corner on B's bottom-left corner: a side edge, not top and bottom.
        {"corner", 150, 60, CSnapMgr::kRight},
        {"apart", 400, 400, -1},
    };
    for (const Case& c : cases)
    {
        UIFrameWnd a, b;
        a.Create(50, 40);
        a.Move(100, 100);
        b.Create(30, 40);
        b.Move(c.bx, c.by);
        g_snapMgr.Register(&a);
        g_snapMgr.Register(&b);
        EXPECT_EQ(CSnapMgr::AdjacentEdge(a, b), c.edgeOfA) << c.what;
        for (int edge = 0; edge < 4; ++edge)
        {
            const bool here = edge == c.edgeOfA;
            EXPECT_EQ(TestAccess<CSnapMgr>::Attached(g_snapMgr, &a, edge).size(), here ? 1u : 0u)
                << c.what << " edge " << edge;
            // Attachment is symmetric: A sits at B's opposite edge.
            EXPECT_EQ(TestAccess<CSnapMgr>::Attached(g_snapMgr, &b, (edge + 2) % 4).size(), here ? 1u : 0u)
                << c.what;
        }
        g_snapMgr.Clear();
    }
}

TEST_F(CSnapMgrTest, MovingAWindowOntoAnEdgeAttachesItWhenTheDragEnds)
{
    UIFrameWnd* a = Frame(WID_ITEM, 100, 100, 50, 40);
    UIFrameWnd* b = Frame(WID_EQUIP, 300, 100, 50, 40);
    g_snapMgr.Register(a);
    g_snapMgr.Register(b);
    EXPECT_FALSE(g_snapMgr.IsLinked(a, b));
    // B's left edge dropped exactly on A's right edge (150): grabbed at (310, 110).
    Drag(310, 110, 160, 110);
    ASSERT_EQ(b->m_x, 150);
    EXPECT_TRUE(g_snapMgr.IsLinked(a, b));
    EXPECT_TRUE(g_snapMgr.IsLinked(b, a));
    EXPECT_FALSE(g_snapMgr.IsLinked(a, a)) << "the start never counts as the target";
}

TEST_F(CSnapMgrTest, TheLeaderDragsItsWholeGroupAndAFollowerMovesAlone)
{
    UIFrameWnd* leader = Frame(WID_BASIC_INFO, 100, 100, 100, 50);
    UIFrameWnd* item = Frame(WID_ITEM, 100, 150, 100, 50);   // below the leader
    UIFrameWnd* status = Frame(WID_STATUS, 200, 150, 60, 50); // right of the item window
    UIFrameWnd* loose = Frame(WID_EQUIP, 500, 400, 60, 50);
    g_snapMgr.RegisterLeader(leader);
    g_snapMgr.Register(item);
    g_snapMgr.Register(status);
    g_snapMgr.Register(loose);
    EXPECT_TRUE(g_snapMgr.IsAttachedToLeader(item));
    EXPECT_TRUE(g_snapMgr.IsAttachedToLeader(status)) << "through the item window";
    EXPECT_FALSE(g_snapMgr.IsAttachedToLeader(loose));
    EXPECT_FALSE(g_snapMgr.IsAttachedToLeader(leader));

    Drag(150, 110, 180, 140); // the leader by (30, 30)
    EXPECT_EQ(leader->m_x, 130);
    EXPECT_EQ(leader->m_y, 130);
    EXPECT_EQ(item->m_x, 130);
    EXPECT_EQ(item->m_y, 180);
    EXPECT_EQ(status->m_x, 230);
    EXPECT_EQ(status->m_y, 180);
    EXPECT_EQ(loose->m_x, 500);

    Drag(250, 200, 270, 230); // the status window alone, off its neighbour
    EXPECT_EQ(status->m_x, 250);
    EXPECT_EQ(item->m_x, 130);
    EXPECT_EQ(leader->m_x, 130);
    EXPECT_FALSE(g_snapMgr.IsAttachedToLeader(status)) << "the release re-linked it";
}

TEST_F(CSnapMgrTest, TheGroupStaysOnTheScreenWhenTheLeaderIsDragged)
{
    UIFrameWnd* leader = Frame(WID_BASIC_INFO, 100, 100, 100, 50);
    UIFrameWnd* below = Frame(WID_ITEM, 100, 150, 100, 50);
    g_snapMgr.RegisterLeader(leader);
    g_snapMgr.Register(below);
    g_snapMgr.BeginDrag(leader);
    // The follower would stand 4 pixels from the bottom (768 - 50 - 4): pulled 4 down.
    int dx = 0, dy = 768 - 50 - 4 - 150;
    g_snapMgr.ClampGroupMove(leader, &dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 4);
    EXPECT_EQ(below->m_y, 150) << "the probe moves nothing";

    int fx = 7, fy = 9;
    g_snapMgr.ClampGroupMove(below, &fx, &fy);
    EXPECT_EQ(fx, 0) << "not the leader";
    EXPECT_EQ(fy, 0);
    g_snapMgr.Clear();
    fx = 7, fy = 9;
    g_snapMgr.ClampGroupMove(below, &fx, &fy);
    EXPECT_EQ(fx, 7) << "no leader: unchanged";
    EXPECT_EQ(fy, 9);
}

TEST_F(CSnapMgrTest, AWindowLeavingTheMiddleOfAChainDetachesBothNeighbours)
{
    UIFrameWnd* left = Frame(WID_ITEM, 0, 100, 50, 40);
    UIFrameWnd* middle = Frame(WID_EQUIP, 50, 100, 50, 40);
    UIFrameWnd* right = Frame(WID_STATUS, 100, 100, 50, 40);
    for (UIFrameWnd* w : {left, middle, right})
        g_snapMgr.Register(w);
    ASSERT_TRUE(g_snapMgr.IsLinked(left, right));
    g_windowMgr.DestroyWindow(middle);
    EXPECT_FALSE(g_snapMgr.IsRegistered(middle));
    EXPECT_TRUE(TestAccess<CSnapMgr>::Attached(g_snapMgr, left, CSnapMgr::kRight).empty());
    EXPECT_TRUE(TestAccess<CSnapMgr>::Attached(g_snapMgr, right, CSnapMgr::kLeft).empty());
    EXPECT_FALSE(g_snapMgr.IsLinked(left, right));
    // Removing every window leaves no record behind either.
    g_windowMgr.RemoveAllWindows();
    EXPECT_EQ(g_snapMgr.Count(), 0u);
}

TEST_F(CSnapMgrTest, AGrowingWindowPushesTheStackAtItsEdge)
{
    // A column under a window that grew 20 pixels at its bottom moves down 20.
    UIFrameWnd* top = Frame(WID_EQUIP, 300, 100, 100, 60);
    UIFrameWnd* mid = Frame(WID_STATUS, 300, 160, 100, 60);
    UIFrameWnd* low = Frame(WID_ITEM, 300, 220, 100, 60);
    for (UIFrameWnd* w : {top, mid, low})
        g_snapMgr.Register(w);
    top->Resize(100, 80);
    g_snapMgr.PushChain(top, 0, 20, CSnapMgr::kBottom);
    EXPECT_EQ(mid->m_y, 180);
    EXPECT_EQ(low->m_y, 240);
    EXPECT_EQ(top->m_y, 100);
    EXPECT_TRUE(g_snapMgr.IsLinked(top, low)) << "re-linked after the push";

    // A stack that would leave the bottom of the screen is pushed the other way: the
    // window itself and the windows above it move up.
    g_snapMgr.Clear();
    UIFrameWnd* above = Frame(WID_SHORT_CUT, 600, 608, 100, 60);
    UIFrameWnd* grows = Frame(WID_RENEW_QUEST, 600, 668, 100, 100); // its bottom on the screen's
    g_snapMgr.Register(above);
    g_snapMgr.Register(grows);
    grows->Resize(100, 120);
    g_snapMgr.PushChain(grows, 0, 20, CSnapMgr::kBottom);
    EXPECT_EQ(grows->m_y, 648);
    EXPECT_EQ(above->m_y, 588);

    // Edge -1 moves nothing.
    g_snapMgr.PushChain(grows, 0, 50, -1);
    EXPECT_EQ(grows->m_y, 648);
}
