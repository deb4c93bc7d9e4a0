#include "ui/controls/UIListBox.h"
#include "3dlib/CDCBitmap.h"
#include "tests/ui/controls/ControlFixture.h"
#include "ui/controls/UIListBoxEx.h"
#include "ui/controls/UIListBoxID.h"
#include "ui/controls/UIListBoxNavi.h"
#include "ui/controls/UIListBoxTitle.h"
#include "ui/controls/UIPackageBoxNameList.h"
#include "ui/controls/UIQuilQuestScrollBar.h"
#include "ui/controls/UIScrollBar.h"
#include "ui/controls/UIScrollBar2.h"
#include "ui/controls/UIScrollBar3.h"
#include "ui/controls/UIScrollBar4.h"
#include "ui/controls/UIScrollBar_Custom.h"
#include "ui/controls/UIScrollBar_Navi.h"

#include <gtest/gtest.h>

namespace
{

class ListTest : public ControlFixture
{
protected:
    // A box of 100 x 80 (five 16-pixel rows) in window 1.
    template <typename Box = UIListBox> Box* MakeList()
    {
        window = Open(1, 0, 0, 300, 200);
        auto* box = new Box;
        box->Create(10, 10, 100, 80, 0);
        box->SetId(77);
        window->AddChild(box);
        return box;
    }
    int Notices() const
    {
        int n = 0;
        for (const auto& m : window->messages)
            n += m.msg == 6;
        return n;
    }
    ProbeWindow* window = nullptr;
};

} // namespace

TEST_F(ListTest, ThumbSizesFollowThePageShare)
{
    UIScrollBar bar;
    bar.Create(0, 0, UIScrollBar::VERTICAL, 100);
    EXPECT_EQ(bar.m_width, 13);
    EXPECT_EQ(bar.m_height, 100);
    bar.SetRange(90, 10, 100);
    EXPECT_EQ(bar.GetThumbSize(), 8) << "7 raised to the minimum";
    bar.m_minThumb = 0;
    EXPECT_EQ(bar.GetThumbSize(), 7);
    bar.SetRange(5, 5, 10);
    EXPECT_EQ(bar.GetThumbSize(), 37);
    bar.SetRange(5, 5, 0);
    EXPECT_EQ(bar.GetThumbSize(), 74) << "no total: the whole track";
    bar.SetRange(5, 5, 10);
    bar.SetPos(5);
    EXPECT_EQ(bar.GetThumbPos(), 37);
    bar.SetPos(9);
    bar.SetRange(4, 5, 10);
    EXPECT_EQ(bar.m_pos, 4) << "the position is lowered to the maximum";

    UIScrollBar4 thin;
    thin.Create(0, 0, UIScrollBar::HORIZONTAL, 100);
    EXPECT_EQ(thin.m_height, 6);
    for (const auto& [page, total] : {std::pair{1, 1000}, std::pair{10, 10}, std::pair{0, 0}})
    {
        thin.SetRange(10, page, total);
        EXPECT_EQ(thin.GetThumbSize(), 12);
    }
}

TEST_F(ListTest, SkinsCarryTheirSizes)
{
    struct Case
    {
        UIScrollBar* bar;
        int arrow, thickness;
    };
    UIScrollBar2 two;
    UIScrollBar3 three;
    UIScrollBar4 four;
    UIScrollBar_Custom custom;
    UIScrollBar_Navi navi;
    UIQuilQuestScrollBar quest;
    const Case cases[] = {{&two, 10, 13},    {&three, 9, 13}, {&four, 0, 6},
                          {&custom, 13, 13}, {&navi, 7, 7},   {&quest, 12, 9}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.bar->m_arrowLength, c.arrow);
        EXPECT_EQ(c.bar->m_thickness, c.thickness);
        EXPECT_EQ(c.bar->m_minThumb, 1);
        EXPECT_EQ(c.bar->m_direction, UIScrollBar::VERTICAL);
    }
    EXPECT_EQ(custom.m_trackMid, nullptr);
}

TEST_F(ListTest, ANewBoxSelectsLineZeroAndBuildsItsBars)
{
    UIListBox* box = MakeList();
    EXPECT_EQ(box->m_selected, 0);
    ASSERT_NE(box->m_vScrollBar, nullptr);
    ASSERT_NE(box->m_hScrollBar, nullptr);
    EXPECT_EQ(box->m_vScrollBar->m_x, 100 - 13);
    EXPECT_EQ(box->m_vScrollBar->m_height, 80);
    EXPECT_EQ(box->m_hScrollBar->m_y, 80 - 13);
    EXPECT_EQ(box->m_hScrollBar->m_width, 100 - 13);
    EXPECT_EQ(box->m_children.size(), 2u);
    box->ClearItems();
    EXPECT_EQ(box->m_selected, -1);
}

TEST_F(ListTest, TheScrollRangeOpensOncePastTheVisibleRows)
{
    UIListBox* box = MakeList();
    for (int i = 0; i < 5; ++i)
        box->AddItem(("line " + std::to_string(i)).c_str());
    EXPECT_EQ(box->m_canScroll, 0);
    EXPECT_EQ(box->m_vScrollBar->m_maxPos, 0);
    box->m_reservedLines = 2;
    box->AddItem("one more");
    EXPECT_EQ(box->m_canScroll, 1);
    EXPECT_EQ(box->m_vScrollBar->m_maxPos, 1 + 2);
    EXPECT_EQ(box->m_vScrollBar->m_totalCount, 6);
    EXPECT_EQ(box->m_vScrollBar->m_pageSize, 5);
}

TEST_F(ListTest, TheExtentFollowsTheWidestLine)
{
    UIListBox* box = MakeList();
    box->AddItem("abcd");
    EXPECT_EQ(box->m_maxTextWidth, 24);
    box->AddItem("ab");
    EXPECT_EQ(box->m_maxTextWidth, 24);
    box->AddItem("abcdefgh");
    EXPECT_EQ(box->m_maxTextWidth, 48);
    box->ClearItems();
    EXPECT_EQ(box->m_maxTextWidth, 0);
}

TEST_F(ListTest, ADoubleClickReportsOnlyALineThatExists)
{
    UIListBox* box = MakeList();
    box->OnLBtnDblClk(5, 5);
    EXPECT_EQ(Notices(), 0) << "a new empty box has line 0 selected but no line 0";
    box->AddItem("first");
    box->AddItem("second");
    box->OnLBtnDown(5, 20);
    EXPECT_EQ(box->m_selected, 1);
    box->OnLBtnDblClk(5, 20);
    ASSERT_EQ(Notices(), 1);
    EXPECT_EQ(window->messages.back().a, 77);
    EXPECT_EQ(window->messages.back().b, 1);
    box->OnLBtnDown(5, 60);
    EXPECT_EQ(box->m_selected, -1) << "below the last line";
    box->OnLBtnDblClk(5, 60);
    EXPECT_EQ(Notices(), 1);
    box->m_selectable = 0;
    EXPECT_EQ(box->GetItemIndexAt(5, 5), -1);
}

TEST_F(ListTest, LinesAreDrawnWithTheirColourCodesCarriedOn)
{
    UIListBox* box = MakeList();
    box->AddItem("^FF0000red");
    box->AddItem("same");
    box->AddItem("x");
    box->m_selected = 1;
    box->m_firstLine = 0;
    text.draws.clear();
    box->OnDraw();
    ASSERT_EQ(text.draws.size(), 3u);
    EXPECT_EQ(text.draws[0].text, "red");
    EXPECT_EQ(text.draws[1].colour, 0x0000FFu) << "the colour carries into the next line";
    EXPECT_EQ(text.draws[1].x, 3);
    EXPECT_EQ(text.draws[1].y, 16);
    EXPECT_EQ(box->m_surface->bits[static_cast<size_t>(16) * box->m_surface->width + 50] & 0xFFFFFF,
              0xCADFFBu)
        << "the selected row is highlighted";
}

TEST_F(ListTest, VariantsKeepTheirSideStoresInStep)
{
    auto* navi = MakeList<UIListBoxNavi>();
    navi->AddItem("a");
    navi->AddItem("b");
    navi->SetLineMark(1, 1);
    EXPECT_EQ(navi->m_marks, (std::vector<int32_t>{1, 0})) << "offset -1: mark line 1 is line 0";
    navi->SetLineMark(5, 1);
    navi->SetMarkOffset(1);
    navi->SetLineMark(0, 1);
    EXPECT_EQ(navi->m_marks, (std::vector<int32_t>{1, 1}));
    navi->ClearLineMarks();
    EXPECT_EQ(navi->m_marks, (std::vector<int32_t>{0, 0}));
    navi->ClearItems();
    EXPECT_TRUE(navi->m_marks.empty());
    EXPECT_EQ(navi->m_markOffset, -1);

    g_windowMgr.Reset();
    auto* package = MakeList<UIPackageBoxNameList>();
    package->AddItem("box");
    package->OnLBtnDown(5, 5);
    EXPECT_EQ(Notices(), 1) << "a single click notifies";
}

TEST_F(ListTest, KeyedListsNumberTheirLinesInOrder)
{
    auto* ex = MakeList<UIListBoxEx>();
    ex->AddItem("first", 0x0000FF);
    ex->AddItem("second", 0x00FF00);
    ASSERT_EQ(ex->m_entries.size(), 2u);
    EXPECT_EQ(ex->m_entries.at(1).text, "second");
    EXPECT_EQ(ex->m_entries.at(1).value, 0x00FF00);

    g_windowMgr.Reset();
    auto* ids = MakeList<UIListBoxID>();
    ids->AddItem("title", 42);
    EXPECT_EQ(ids->m_entries.at(0).id, 42);
    ids->ClearItems();
    EXPECT_TRUE(ids->m_entries.empty());
    EXPECT_EQ(ids->m_selected, -1);

    UIListBoxTitle titles;
    EXPECT_EQ(titles.m_lineHeight, 15);
}
