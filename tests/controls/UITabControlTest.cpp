#include "controls/lists/UITabControl.h"
#include "controls/text/UIEditCtrl2.h"
#include "tests/controls/ControlFixture.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/UIWindowMgrAccess.h"

#include <gtest/gtest.h>

namespace
{

class TabControlTest : public ControlFixture
{
protected:
    UITabControl* MakeTabs(int parentWidth)
    {
        window = Open(1, 0, 0, parentWidth, 200);
        auto* tabs = new UITabControl;
        window->AddChild(tabs);
        tabs->Setup(UITabControl::TOP, 20, 0, false, false, false, 0, 0, 0, 0, 0, 0);
        return tabs;
    }
    int TabMessages() const
    {
        int n = 0;
        for (const auto& m : window->messages)
            n += m.msg == 22;
        return n;
    }
    ProbeWindow* window = nullptr;
};

} // namespace

TEST_F(TabControlTest, NewControlHasNoTabUntilSetup)
{
    UITabControl tabs;
    EXPECT_EQ(tabs.m_curTab, -1);
    EXPECT_EQ(tabs.m_fontHeight, 12);
    EXPECT_EQ(tabs.m_renameEdit, nullptr);
    auto* set = MakeTabs(600);
    EXPECT_EQ(set->m_curTab, 0);
    EXPECT_EQ(set->m_selFillColor, 0xFFFFFFu) << "a colour of 0 takes its default";
    EXPECT_EQ(set->m_outlineColor, UITabControl::kGrey);
    ASSERT_NE(set->m_renameEdit, nullptr);
    EXPECT_EQ(set->m_renameEdit->m_x, -100);
    EXPECT_EQ(set->m_renameEdit->m_width, 100);
    EXPECT_EQ(set->m_renameEdit->m_height, 19);
}

TEST_F(TabControlTest, SizesOverlapWhileTheHitTestStepsByFullSizes)
{
    auto* tabs = MakeTabs(600);
    // Names of 50, 60 and 40 pixels at height 12 (6 pixels a character), no padding.
    for (const char* name : {"aaaaaaaaa", "bbbbbbbbbb", "cccccc"})
        tabs->AddTab(name, "");
    tabs->m_tabSizes = {50, 60, 40};
    tabs->UpdateLayout();
    EXPECT_EQ(tabs->m_width, 148);
    EXPECT_EQ(tabs->m_height, 21);
    EXPECT_EQ(tabs->TabOffset(1), 49);
    EXPECT_EQ(tabs->TabOffset(2), 108);
    struct Case
    {
        int x, tab;
    };
    for (const Case c : {Case{0, 0}, Case{49, 0}, Case{50, 1}, Case{109, 1}, Case{110, 2}, Case{147, 2}, Case{150, -1}})
        EXPECT_EQ(tabs->GetTabIndexAt(c.x, 3), c.tab) << c.x;
}

TEST_F(TabControlTest, ClicksAndSelectionTellTheParentEveryTime)
{
    auto* tabs = MakeTabs(600);
    tabs->AddTab("one", "");
    tabs->AddTab("two", "");
    const int second = tabs->TabOffset(1) + 3;
    tabs->OnLBtnDown(second, 3);
    EXPECT_EQ(tabs->m_curTab, 1);
    EXPECT_EQ(g_windowMgr.GetCapture(), tabs);
    tabs->OnLBtnUp(second, 3);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
    tabs->OnLBtnDown(second, 3);
    EXPECT_EQ(TabMessages(), 2) << "the current tab clicked again still reports";
    tabs->SetCurTab(7);
    EXPECT_EQ(tabs->m_curTab, 1) << "out of range keeps the tab";
    EXPECT_EQ(TabMessages(), 3);
    EXPECT_EQ(window->messages.back().a, 1);
    tabs->SetCurTab(0);
    EXPECT_EQ(window->messages.back().a, 0);
}

TEST_F(TabControlTest, NamesAreCutToTheShareOfTheParentKeepingTheFullNameToHover)
{
    auto* tabs = MakeTabs(300);
    tabs->m_tabPadding = 20;
    tabs->AddTab("abcdefghijklmn", ""); // 84 pixels
    tabs->AddTab("short", "");
    EXPECT_EQ(tabs->m_tabNames[0], "abcdefghijklmn") << "130 pixels left for two tabs";
    tabs->AddTab("0123456789abcdefg", "");
    // Now 300 / 3 - 20 = 80 pixels a tab.
    EXPECT_NE(tabs->m_tabNames[0], "abcdefghijklmn");
    EXPECT_EQ(tabs->m_tabHoverTexts[0], "abcdefghijklmn");
    EXPECT_TRUE(tabs->m_tabHoverTexts[2].empty()) << "the new tab's own name is cut without a balloon";
    EXPECT_EQ(tabs->m_tabSizes[2], 17 * 6 + 20) << "the size follows the name as given";

    tabs->SetTabFlag(3, true);
    tabs->SetTabFlag(1, true);
    EXPECT_EQ(tabs->m_tabFlags, (std::vector<bool>{false, true, false}));
    tabs->RemoveTab(0);
    EXPECT_EQ(tabs->GetTabCount(), 2);
    EXPECT_EQ(tabs->m_tabNames[0], "short");
    EXPECT_EQ(tabs->m_tabFlags, (std::vector<bool>{true, false}));
    tabs->RemoveTab(5);
    EXPECT_EQ(tabs->GetTabCount(), 2);
}

TEST_F(TabControlTest, OutlinesCutTheCornersOnTheClosedSideForEveryOrientation)
{
    // One selected tab 30 long on a strip 20 thick; the outline in red, the fill blue.
    struct Case
    {
        int orientation;
        std::vector<std::pair<int, int>> outline; // pixels in the outline colour
        std::vector<std::pair<int, int>> cut;     // corners left to the key colour
        std::pair<int, int> body;                 // a pixel of the body
    };
    const Case cases[] = {
        {UITabControl::LEFT, {{2, 0}, {1, 1}, {0, 2}, {0, 27}, {1, 28}, {2, 29}}, {{0, 0}, {0, 29}}, {20, 15}},
        {UITabControl::TOP, {{2, 0}, {1, 1}, {0, 2}, {28, 1}, {29, 2}, {29, 20}}, {{0, 0}, {29, 0}}, {15, 20}},
        {UITabControl::RIGHT, {{0, 0}, {19, 1}, {20, 2}, {20, 27}, {19, 28}, {0, 29}}, {{20, 0}, {20, 29}}, {0, 15}},
        {UITabControl::BOTTOM, {{0, 0}, {0, 18}, {1, 19}, {2, 20}, {28, 19}, {29, 18}}, {{0, 20}, {29, 20}}, {15, 0}},
    };
    for (const Case& c : cases)
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        window = Open(1, 0, 0, 600, 200);
        auto* tabs = new UITabControl;
        window->AddChild(tabs);
        tabs->Setup(c.orientation, 20, 0, false, false, false, 0x0000FF00, 0, 0x000000FF, 0, 0, 0);
        tabs->AddTab("", "");
        tabs->m_tabSizes = {30};
        tabs->UpdateLayout();
        tabs->OnDraw();
        const auto pixel = [tabs](int x, int y) { return SurfacePixel(*tabs, x, y); };
        for (const auto& [x, y] : c.outline)
            EXPECT_EQ(pixel(x, y), 0xFF0000u) << "orientation " << c.orientation << " at " << x << "," << y;
        for (const auto& [x, y] : c.cut)
            EXPECT_EQ(pixel(x, y), 0xFF00FFu)
                << "orientation " << c.orientation << " at " << x << "," << y;
        EXPECT_EQ(pixel(c.body.first, c.body.second), 0x00FF00u) << "orientation " << c.orientation;
    }
}

TEST_F(TabControlTest, ColoursLeftAtZeroDrawWhiteTabsWithGreyOutlines)
{
    auto* tabs = MakeTabs(600); // every colour given as 0
    tabs->AddTab("", "");
    tabs->AddTab("", "");
    tabs->m_tabSizes = {30, 30};
    tabs->UpdateLayout();
    tabs->OnDraw();
    EXPECT_EQ(SurfacePixel(*tabs, 2, 0), 0xC3C3C3u) << "the selected tab's outline";
    EXPECT_EQ(SurfacePixel(*tabs, 15, 20), 0xFFFFFFu) << "the selected tab's body";
    EXPECT_EQ(SurfacePixel(*tabs, 29 + 2, 1), 0xC3C3C3u) << "the other tab's outline";
    EXPECT_EQ(SurfacePixel(*tabs, 29 + 15, 10), 0xFFFFFFu) << "the other tab's body";
}

TEST_F(TabControlTest, UnselectedTabsAreClosedTowardsTheContent)
{
    auto* tabs = MakeTabs(600);
    tabs->m_selOutlineColor = 0x0000FF;
    tabs->m_outlineColor = 0x00FF00;
    tabs->AddTab("a", "");
    tabs->AddTab("b", "");
    tabs->m_tabSizes = {30, 30};
    tabs->UpdateLayout();
    text.draws.clear();
    tabs->OnDraw();
    EXPECT_EQ(SurfacePixel(*tabs, 29 + 15, 20), 0xFF0000u) << "the closing line in the selected colour";
    EXPECT_EQ(SurfacePixel(*tabs, 29 + 2, 1), 0x00FF00u) << "its outline starts one pixel lower";
    ASSERT_EQ(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[1].y, text.draws[0].y + 1);
    EXPECT_EQ(text.draws[0].x, 12) << "(30 - 6) / 2";
}

TEST_F(TabControlTest, DraggingReportsAgainOnlyPastFivePixelsLeftOrUp)
{
    auto* tabs = MakeTabs(600);
    tabs->AddTab("a", "");
    tabs->AddTab("b", "");
    const auto drags = [this]
    {
        int n = 0;
        for (const auto& m : window->messages)
            n += m.msg == 117;
        return n;
    };
    tabs->OnMouseMove(10, 10);
    EXPECT_EQ(drags(), 0) << "not without the capture";
    tabs->OnLBtnDown(10, 10);
    const std::pair<std::pair<int, int>, int> moves[] = {
        {{10, 10}, 1}, {{20, 10}, 1}, {{5, 10}, 1}, {{4, 10}, 2}, {{4, 4}, 3}, {{4, 3}, 3},
    };
    for (const auto& [at, count] : moves)
    {
        tabs->OnMouseMove(at.first, at.second);
        EXPECT_EQ(drags(), count) << at.first << "," << at.second;
    }
    tabs->OnLBtnUp(4, 3);
    tabs->OnLBtnDown(2, 10);
    tabs->OnMouseMove(4, 4);
    EXPECT_EQ(drags(), 3) << "the stored position survives the next click";
}

TEST_F(TabControlTest, RenameTakesANameThatFitsAndRefusesOneThatDoesNot)
{
    std::vector<std::string> boxes;
    const auto saved = UITabControl::s_errorBox;
    UITabControl::s_errorBox = [&boxes](const char* text) { boxes.emplace_back(text); };
    auto* tabs = MakeTabs(300);
    tabs->m_renameAllowed = 1;
    tabs->AddTab("one", "");
    tabs->AddTab("two", "");
    tabs->SetCurTab(1);
    tabs->OnLBtnDblClk(40, 5);
    UIEditCtrl2* edit = tabs->m_renameEdit;
    EXPECT_EQ(edit->GetText(), "two");
    EXPECT_EQ(edit->m_x, tabs->TabOffset(1) + 2);
    EXPECT_EQ(edit->m_width, tabs->m_tabSizes[1] - 4);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), edit);

    edit->SetText("");
    tabs->SendMsg(edit, 0);
    EXPECT_NE(edit->m_x, -100) << "an empty name leaves the edit open";

    // (6 x 20) x 2 tabs = 240 is not below 300 - 90: refused, the name stays.
    edit->SetText(std::string(20, 'x').c_str());
    tabs->SendMsg(edit, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(tabs->m_tabNames[1], "two");
    EXPECT_EQ(edit->m_x, -100);

    tabs->OnLBtnDblClk(40, 5);
    edit->SetText("newer");
    window->messages.clear();
    tabs->SendMsg(edit, 0);
    EXPECT_EQ(tabs->m_tabNames[1], "newer");
    EXPECT_EQ(boxes.size(), 1u);
    ASSERT_FALSE(window->messages.empty());
    EXPECT_EQ(window->messages.back().msg, 116);
    EXPECT_EQ(window->messages.back().b, 1);
    EXPECT_EQ(edit->m_x, -100);

    // Enter from anywhere else goes on to the parent; other messages are dropped.
    window->messages.clear();
    tabs->SendMsg(nullptr, 0);
    tabs->SendMsg(nullptr, 1);
    ASSERT_EQ(window->messages.size(), 1u);
    EXPECT_EQ(window->messages[0].msg, 0);
    EXPECT_EQ(window->messages[0].sender, tabs);
    UITabControl::s_errorBox = saved;
}

TEST_F(TabControlTest, TheHoverBalloonShowsAShortenedTabsFullName)
{
    auto* tabs = MakeTabs(300);
    tabs->m_tabPadding = 20;
    tabs->AddTab("short", "");
    tabs->AddTab(std::string(16, 'n').c_str(), ""); // 96 pixels: fits the 130 of two tabs
    tabs->AddTab("third", "");                      // 300 / 3 - 20 = 80: the second is cut
    EXPECT_EQ(tabs->m_tabHoverTexts[1], std::string(16, 'n'));
    EXPECT_NE(tabs->m_tabNames[1], std::string(16, 'n'));
    tabs->OnMouseHover(5, 5);
    EXPECT_TRUE(balloons.empty()) << "a tab shown whole has no balloon";
    tabs->OnMouseHover(tabs->m_tabSizes[0] + 3, 5);
    ASSERT_EQ(balloons.size(), 1u);
    EXPECT_EQ(balloons[0].text, std::string(16, 'n'));
}
