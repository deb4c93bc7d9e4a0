#include "ui/controls/UITabControl.h"
#include "tests/ui/controls/ControlFixture.h"
#include "ui/controls/UIEditCtrl2.h"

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
