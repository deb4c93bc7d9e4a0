// The experience strip: its shares, the balloon's truncated percentage and its place.
#include "tests/windows/HudFixture.h"
#include "controls/text/UIStaticText.h"
#include "windows/hud/UIExpBar.h"

#include <gtest/gtest.h>

namespace
{

TEST(UIExpBarValues, SharesAreFullAtTheHighestLevelAndEmptyWithoutANextLevel)
{
    const struct
    {
        int64_t exp, next;
        int level, maxLevel;
        double ratio;
    } cases[] = {
        {50, 200, 10, 99, 0.25},
        {500, 200, 10, 99, 1.0},   // above the next level
        {500, 0, 10, 99, 0.0},     // no next level
        {0, 200, 99, 99, 1.0},     // the job's highest level
        {-20, 200, 10, 99, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(UIExpBar::ExpRatio(c.exp, c.next, c.level, c.maxLevel), c.ratio) << c.exp << "/" << c.next;
}

TEST(UIExpBarValues, BalloonShareIsTruncatedToATenth)
{
    EXPECT_EQ(UIExpBar::ShareText(0.37599), "37.5%");
    EXPECT_EQ(UIExpBar::ShareText(0.0), "0.0%");
    EXPECT_EQ(UIExpBar::ShareText(1.0), "100.0%");
    EXPECT_EQ(UIExpBar::FillColumns(490, 0.5), 245u);
    EXPECT_EQ(UIExpBar::FillColumns(490, 0.001), 0u);
}

class ExpBarWindow : public HudFixture
{
protected:
    ExpBarWindow() : HudFixture(1) {}
};

TEST_F(ExpBarWindow, SitsCentredOnTheBottomEdgeWithLevelCaptionsAndLetsClicksThrough)
{
    auto* bar = dynamic_cast<UIExpBar*>(g_windowMgr.MakeWindow(WID_EXP_BAR));
    ASSERT_NE(bar, nullptr);
    // Centred it stands 10 pixels in from either side, so the placing move pulls its right
    // edge onto the screen's; the bottom is already flush.
    EXPECT_EQ(bar->m_x, 20);
    EXPECT_EQ(bar->m_y, 753);
    EXPECT_EQ(bar->m_width, 1004);
    EXPECT_EQ(bar->m_height, 15);
    EXPECT_TRUE(bar->IsClickThrough());
    EXPECT_EQ(bar->m_baseCaption->m_fullText, "Base Lv. 12");
    EXPECT_EQ(bar->m_jobCaption->m_fullText, "Job Lv. 7");
    EXPECT_EQ(bar->m_baseCaption->m_x, 432);
    EXPECT_EQ(bar->m_jobCaption->m_x, 512);
    g_sessionMgr.m_baseLevel = 13;
    bar->SendMsg(nullptr, UIExpBar::kMsgRefresh);
    EXPECT_EQ(bar->m_baseCaption->m_fullText, "Base Lv. 13");
    // Pressing does not start a drag.
    bar->OnLBtnDown(5, 5);
    bar->OnMouseMove(100, 5);
    EXPECT_EQ(bar->m_x, 20);
}

} // namespace
