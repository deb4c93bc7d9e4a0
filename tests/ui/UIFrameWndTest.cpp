#include "ui/UIFrameWnd.h"
#include "app/CMouse.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "tests/support/ManualClock.h"
#include "tests/support/UIWindowMgrAccess.h"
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
    testsupport::ManualClock clock;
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
    // A move from code snaps like a drag step. No hard clamp: a window far off the screen
    // stays there; edges within 10 pixels of the screen's are pulled onto them, from either
    // side, and at 11 pixels nothing happens.
    struct Case
    {
        int x, y, snappedX, snappedY;
    } cases[] = {
        {2000, -80, 2000, -80},
        {1024 - 100 + 10, -10, 1024 - 100, 0},
        {-7, 768 - 50 - 4, 0, 768 - 50},
        {1024 - 100 + 11, 11, 1024 - 100 + 11, 11},
        {-11, 300, -11, 300},
    };
    for (const Case& c : cases)
    {
        frame.Move(c.x, c.y);
        EXPECT_EQ(frame.m_x, c.snappedX) << c.x << "," << c.y;
        EXPECT_EQ(frame.m_y, c.snappedY) << c.x << "," << c.y;
    }
    frame.m_noSnap = true;
    frame.Move(5, 5);
    EXPECT_EQ(frame.m_x, 5) << "the no-snap flag keeps it exactly where it is";
    EXPECT_EQ(frame.m_y, 5);
    EXPECT_EQ(frame.GetType(), 1);
    EXPECT_TRUE(frame.CanActivate());
}

TEST_F(UIFrameWndTest, EnterAndCancelPressTheirButtonsAsMessageSix)
{
    struct Pressed : UIFrameWnd
    {
        int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                        intptr_t d = 0) override
        {
            if (msg == 6)
                pressed.push_back(static_cast<int>(a));
            return UIFrameWnd::SendMsg(sender, msg, a, b, c, d);
        }
        std::vector<int> pressed;
    } frame;
    frame.SendMsg(nullptr, 0);
    frame.SendMsg(nullptr, 1);
    EXPECT_EQ(frame.pressed, (std::vector<int>{WID_NONE, WID_NONE})) << "ids never set are 578";
    frame.pressed.clear();
    frame.m_defaultButtonId = 182;
    frame.m_cancelButtonId = 0;
    frame.SendMsg(nullptr, 0);
    frame.SendMsg(nullptr, 1);
    frame.SendMsg(nullptr, 98, 7); // a button's click without an item
    EXPECT_EQ(frame.pressed, (std::vector<int>{182})) << "an id of 0 presses nothing";
}

TEST_F(UIFrameWndTest, ADragSnapsAtTenPixelsFromTheRightEdgeButNotAtEleven)
{
    struct Case
    {
        int gap; // from the window's right edge to the screen's, negative beyond it
        int x;
    } cases[] = {{10, 1024 - 50}, {-10, 1024 - 50}, {11, 1024 - 50 - 11}, {-11, 1024 - 50 + 11}};
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        auto* frame = new UIFrameWnd;
        frame->Create(50, 40);
        frame->Move(500, 300);
        g_windowMgr.AddWindow(frame);
        Mouse(platform::WM_MOUSEMOVE, 510, 310);
        Mouse(platform::WM_LBUTTONDOWN, 510, 310);
        const int target = 1024 - 50 - c.gap;
        Mouse(platform::WM_MOUSEMOVE, 510 + (target - 500), 310);
        EXPECT_EQ(frame->m_x, c.x) << "gap " << c.gap;
        EXPECT_EQ(frame->m_alphaTarget, UIFrameWnd::kDragAlpha);
        Mouse(platform::WM_LBUTTONUP, 510 + (target - 500), 310);
        EXPECT_EQ(frame->m_alphaTarget, 255u);
    }
}
