#include "controls/gauges/UIScrollWnd.h"

#include "3dlib/CDCBitmap.h"
#include "controls/gauges/UIScrollBar.h"
#include "tests/controls/ControlFixture.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/ui/UITestWindows.h"

#include <gtest/gtest.h>

namespace
{

using UIScrollWndTest = ControlFixture;


TEST_F(UIScrollWndTest, BarsShowOnlyForContentThatDoesNotFit)
{
    struct Case
    {
        int w, h;
        bool hBar, vBar;
        int viewW, viewH;
    };
    const Case cases[] = {
        {100, 80, false, false, 100, 80},
        {80, 83, false, true, 87, 80},  // a little taller: the vertical bar narrows the view
        {90, 83, true, true, 87, 67},   // ... and then the content is wider than the view
        {120, 60, true, false, 100, 67},
        {120, 75, true, true, 87, 67},  // the horizontal bar leaves no room for 75 rows
    };
    for (const Case& c : cases)
    {
        ProbeWindow parent(0, 0, 200, 200);
        auto* scroll = new UIScrollWnd(100, 80);
        parent.AddChild(scroll);
        auto* child = new ProbeWindow(0, 0, c.w, c.h);
        scroll->AddScrollChild(child);
        EXPECT_EQ(scroll->m_hBarShown, c.hBar) << c.w << "x" << c.h;
        EXPECT_EQ(scroll->m_vBarShown, c.vBar) << c.w << "x" << c.h;
        EXPECT_EQ(scroll->m_viewWidth, c.viewW) << c.w << "x" << c.h;
        EXPECT_EQ(scroll->m_viewHeight, c.viewH) << c.w << "x" << c.h;
        EXPECT_EQ(scroll->m_hBar->m_show, c.hBar ? 1 : 0);
        EXPECT_EQ(scroll->m_vBar->m_show, c.vBar ? 1 : 0);
        EXPECT_EQ(scroll->m_children.back(), scroll->m_vBar) << "the bars stay last";
    }
}

TEST_F(UIScrollWndTest, ScrollMessagesAnswerTheDistanceReallyMoved)
{
    ProbeWindow parent(0, 0, 200, 200);
    auto* scroll = new UIScrollWnd(100, 80);
    parent.AddChild(scroll);
    scroll->AddScrollChild(new ProbeWindow(0, 0, 50, 120)); // 40 rows more than the view
    EXPECT_EQ(scroll->SendMsg(scroll->m_vBar, UIScrollBar::kPageUpMsg), 0) << "already at the top";
    EXPECT_EQ(scroll->SendMsg(scroll->m_vBar, UIScrollBar::kScrollVMsg, 15), 15);
    EXPECT_EQ(scroll->SendMsg(scroll->m_vBar, UIScrollBar::kScrollVMsg, 1000), 25);
    EXPECT_EQ(scroll->m_scrollY, 40);
    EXPECT_EQ(scroll->m_vBar->m_pos, 40);
    EXPECT_EQ(scroll->SendMsg(scroll->m_vBar, UIScrollBar::kPageDownMsg), 0);
    EXPECT_EQ(scroll->SendMsg(scroll->m_vBar, UIScrollBar::kPageUpMsg), -1);
    EXPECT_EQ(scroll->SendMsg(scroll->m_hBar, UIScrollBar::kScrollHMsg, 5), 0) << "nothing to the side";

    scroll->OnWheel(-120);
    EXPECT_EQ(scroll->m_scrollY, 40) << "at the bottom already";
    scroll->OnWheel(120);
    EXPECT_EQ(scroll->m_scrollY, 37);

    // Hiding the content hides the bar and returns to the top; the wheel then does nothing.
    scroll->m_children.front()->SetShow(0);
    scroll->UpdateScrollBars();
    EXPECT_FALSE(scroll->m_vBarShown);
    EXPECT_EQ(scroll->m_scrollY, 0);
    scroll->OnWheel(-120);
    EXPECT_EQ(scroll->m_scrollY, 0);
    scroll->m_children.front()->SetShow(1);
    scroll->UpdateScrollBars();
    EXPECT_TRUE(scroll->m_vBarShown) << "the hidden child stayed recorded";
}

TEST_F(UIScrollWndTest, DrawingMovesChildrenAndCopiesTheirVisiblePart)
{
    ProbeWindow parent(0, 0, 200, 200);
    auto* scroll = new UIScrollWnd(100, 80);
    scroll->Move(10, 10);
    parent.AddChild(scroll);
    // Rows of the child are coloured by their number (in red), so the copied rows show.
    auto* child = new ProbeWindow(0, 0, 40, 120);
    for (int y = 0; y < 120; ++y)
        child->FillRect(0, y, 40, 1, 0xFF000000u | static_cast<uint32_t>(y));
    child->m_dirty = 0;
    auto* outside = new ProbeWindow(0, 130, 20, 20);
    scroll->AddScrollChild(child);
    scroll->AddScrollChild(outside);
    scroll->SendMsg(scroll->m_vBar, UIScrollBar::kScrollVMsg, 30);

    EXPECT_TRUE(scroll->DoDraw(0));
    EXPECT_EQ(child->m_y, -30) << "children stay where they are drawn";
    EXPECT_EQ(outside->m_y, 100);
    EXPECT_EQ(outside->draws, 0) << "wholly outside: skipped";
    EXPECT_EQ(SurfacePixel(*scroll, 5, 0), 30u << 16) << "row 0 comes from the child's row 30";
    EXPECT_EQ(SurfacePixel(*scroll, 5, 79), 109u << 16);
    EXPECT_EQ(SurfacePixel(parent, 15, 10), 30u << 16) << "the area is copied into its parent";

    EXPECT_FALSE(scroll->DoDraw(0)) << "nothing changed";
    scroll->ClearChildren();
    EXPECT_TRUE(scroll->m_children.empty());
    EXPECT_EQ(scroll->m_hBar, nullptr);
    EXPECT_EQ(scroll->m_vBar, nullptr);
    scroll->UpdateScrollBars();
    auto* later = new ProbeWindow(0, 0, 10, 10);
    scroll->AddScrollChild(later);
    scroll->RemoveChild(later, true);
    EXPECT_TRUE(scroll->m_children.empty());
}

} // namespace
