#include "ui/UIFrameWnd.h"
#include "app/CMouse.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "tests/ui/UIManagerFixture.h"

#include <gtest/gtest.h>

namespace
{

class UIFrameWndTest : public UIManagerFixture
{
protected:
    UIFrameWndTest() : clock(50000)
    {
        g_mouse.ClearButtons();
        Mouse(platform::WM_MOUSEMOVE, 0, 0);
    }
    void Mouse(uint32_t msg, int x, int y)
    {
        g_mouse.OnMessage(msg, 0, x, y);
        clock.Advance(600);
        g_mouse.Update();
        g_windowMgr.ProcessInput();
    }
    platform::ManualClock clock;
};

} // namespace

TEST_F(UIFrameWndTest, ADragFadesHoldsTheCaptureAndMovesWithTheMouse)
{
    auto* frame = new UIFrameWnd;
    frame->Create(50, 40);
    frame->Move(100, 100);
    frame->m_id = WID_ITEM_COLLECTION;
    g_windowMgr.AddWindow(frame);
    Mouse(platform::WM_MOUSEMOVE, 110, 110);
    Mouse(platform::WM_LBUTTONDOWN, 110, 110);
    EXPECT_EQ(g_windowMgr.GetCapture(), frame);
    EXPECT_EQ(frame->m_alphaTarget, UIFrameWnd::kDragAlpha);
    EXPECT_EQ(g_windowMgr.GetMostRecentWindowId(), WID_ITEM_COLLECTION) << "a click makes it the recent one";
    Mouse(platform::WM_MOUSEMOVE, 150, 130);
    EXPECT_EQ(frame->m_x, 140);
    EXPECT_EQ(frame->m_y, 120);
    // Outside the window, the capture keeps the drag going.
    Mouse(platform::WM_MOUSEMOVE, 400, 300);
    EXPECT_EQ(frame->m_x, 390);
    Mouse(platform::WM_LBUTTONUP, 400, 300);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
    EXPECT_EQ(frame->m_alphaTarget, 255u);
    Mouse(platform::WM_MOUSEMOVE, 420, 300);
    EXPECT_EQ(frame->m_x, 390) << "released: it stays";
}

TEST_F(UIFrameWndTest, AWindowDraggedNearTheScreenEdgeSnapsOntoIt)
{
    auto* frame = new UIFrameWnd;
    frame->Create(50, 40);
    frame->Move(100, 100);
    g_windowMgr.AddWindow(frame);
    Mouse(platform::WM_MOUSEMOVE, 110, 110);
    Mouse(platform::WM_LBUTTONDOWN, 110, 110);
    Mouse(platform::WM_MOUSEMOVE, 18, 110); // the left edge 8 pixels from the screen's
    EXPECT_EQ(frame->m_x, 0);
    Mouse(platform::WM_MOUSEMOVE, 21, 110); // 11 pixels: no longer pulled
    EXPECT_EQ(frame->m_x, 11);
    Mouse(platform::WM_LBUTTONUP, 21, 110);
}

TEST_F(UIFrameWndTest, OriginMovesAndTheScreenClamp)
{
    UIFrameWnd frame;
    frame.Create(100, 50);
    frame.Move(30, 40);
    frame.StoreOrigin();
    frame.MoveFromOrigin(5, -6);
    EXPECT_EQ(frame.m_x, 35);
    EXPECT_EQ(frame.m_y, 34);
    frame.Move(2000, -80);
    frame.ClampToScreen();
    EXPECT_EQ(frame.m_x, 1024 - 100);
    EXPECT_EQ(frame.m_y, 0);
    EXPECT_EQ(frame.GetType(), 1);
    EXPECT_TRUE(frame.CanActivate());
}
