#include "controls/lists/UIListBox_NaviSearch.h"

#include "controls/gauges/UIScrollBar.h"
#include "tests/controls/ControlFixture.h"

#include <gtest/gtest.h>

namespace
{

// A list of 16-pixel lines, 48 high (three lines show), in a window that logs its messages.
class NaviListTest : public ControlFixture
{
protected:
    UIListBox_NaviSearch* MakeList(int lines)
    {
        parent = Open(1, 100, 50, 300, 200);
        auto* list = new UIListBox_NaviSearch;
        list->Create(10, 10, 120, 48, 0);
        list->m_id = 331;
        parent->AddChild(list);
        for (int i = 0; i < lines; ++i)
        {
            list->m_icons.push_back(i % 4);
            list->AddItem(("line" + std::to_string(i)).c_str());
        }
        list->UpdateScrollBar();
        return list;
    }
    ProbeWindow* parent = nullptr;
};

} // namespace

TEST_F(NaviListTest, AListThatFitsDoesNotScroll)
{
    UIListBox_NaviSearch* list = MakeList(3);
    EXPECT_EQ(list->m_canScroll, 0);
    EXPECT_EQ(list->m_vScrollBar->m_maxPos, 0);
    list->OnWheel(-120);
    EXPECT_EQ(list->m_firstLine, 0);
}

// The wheel moves six lines, clamped to the last full page and to the top.
TEST_F(NaviListTest, TheWheelScrollsSixLinesWithinTheList)
{
    UIListBox_NaviSearch* list = MakeList(10);
    EXPECT_EQ(list->m_canScroll, 1);
    EXPECT_EQ(list->m_vScrollBar->m_maxPos, 7);
    list->OnWheel(-120);
    EXPECT_EQ(list->m_firstLine, 6);
    list->OnWheel(-120);
    EXPECT_EQ(list->m_firstLine, 7) << "no further than the last page";
    list->OnWheel(120);
    EXPECT_EQ(list->m_firstLine, 1);
    list->OnWheel(120);
    EXPECT_EQ(list->m_firstLine, 0);
    EXPECT_EQ(list->SendMsg(nullptr, 10), 2) << "a page down moves the visible lines less one";
}

// A click on a line picks it and tells the parent; below the last line it clears the
// selection and tells nothing.
TEST_F(NaviListTest, AClickPicksALineOrClearsTheSelection)
{
    UIListBox_NaviSearch* list = MakeList(2);
    list->OnLBtnDown(5, 20);
    EXPECT_EQ(list->m_selected, 1);
    ASSERT_EQ(parent->messages.size(), 1u);
    EXPECT_EQ(parent->messages[0].msg, 6);
    EXPECT_EQ(parent->messages[0].a, 331);
    EXPECT_EQ(parent->messages[0].b, 1);
    list->OnLBtnDown(5, 40);
    EXPECT_EQ(list->m_selected, -1);
    EXPECT_EQ(parent->messages.size(), 1u);
}

// The text follows its icon 11 pixels in; a kind without a picture indents all the same;
// a colour code carries into the following lines of the same drawing.
TEST_F(NaviListTest, IconsIndentTheTextAndColourCodesCarryOver)
{
    parent = Open(1, 100, 50, 300, 200);
    auto* list = new UIListBox_NaviSearch;
    list->Create(10, 10, 120, 64, 0);
    parent->AddChild(list);
    list->m_icons = {0, 7, 1, -2};
    for (const char* line : {"^ff0000red", "still", "^0000ffblue", "plain"})
        list->AddItem(line);
    text.draws.clear();
    list->OnDraw();
    std::vector<std::pair<int, uint32_t>> runs;
    for (const TextDraw& d : text.draws)
        runs.push_back({d.x, d.colour});
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0], std::make_pair(3, 0x0000FFu)) << "red, as COLORREF";
    EXPECT_EQ(runs[1], std::make_pair(3 + 11, 0x0000FFu)) << "kind 7: indented, no icon; still red";
    EXPECT_EQ(runs[2].first, 3 + 11);
    EXPECT_EQ(runs[2].second, 0xFF0000u);
    EXPECT_EQ(runs[3], std::make_pair(3, 0xFF0000u)) << "kind below 0: no indent; blue carried";
}
