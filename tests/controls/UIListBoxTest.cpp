#include "controls/lists/UIListBox.h"
#include "3dlib/CDCBitmap.h"
#include "app/CMouse.h"
#include "controls/balloons/UIColorTransBalloonText.h"
#include "controls/gauges/UIQuilQuestScrollBar.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/gauges/UIScrollBar2.h"
#include "controls/gauges/UIScrollBar3.h"
#include "controls/gauges/UIScrollBar4.h"
#include "controls/gauges/UIScrollBar_Custom.h"
#include "controls/gauges/UIScrollBar_Navi.h"
#include "controls/lists/UIListBoxEx.h"
#include "controls/lists/UIListBoxID.h"
#include "controls/lists/UIListBoxNavi.h"
#include "controls/lists/UIListBoxTitle.h"
#include "controls/lists/UIPackageBoxNameList.h"
#include "controls/lists/UIServerListBox.h"
#include "foundation/data/ITEM_RECORD.h"
#include "tests/controls/ControlFixture.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "ui/UIReplayHooks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

class ListTest : public ControlFixture
{
protected:
    // A box of 100 x 80 (five 16-pixel rows) in window 1.
    template <typename Box = UIListBox> Box* MakeList(int height = 80, int transparent = 0)
    {
        window = Open(1, 0, 0, 300, 200);
        auto* box = new Box;
        box->Create(10, 10, 100, height, transparent);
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
        EXPECT_EQ(c.bar->m_arrowSize, c.arrow);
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
    EXPECT_EQ(box->m_surface->bits[static_cast<size_t>(31) * box->m_surface->width + 50] & 0xFFFFFF,
              0xFFFFFFu)
        << "all but the row's last pixel line";
}

// Of the flags a title list is given, only 1 lets its parent show through.
TEST_F(ListTest, ATitleListIsSeeThroughOnlyForFlagOne)
{
    for (const int flag : {0, 1, 2})
    {
        auto* titles = MakeList<UIListBoxTitle>(80, flag);
        titles->AddItem("first", 5);
        titles->OnDraw();
        EXPECT_EQ(titles->m_surface->bits[static_cast<size_t>(40) * titles->m_surface->width + 50] & 0xFFFFFF,
                  flag == 1 ? 0xFF00FFu : 0xFFFFFFu)
            << "flag " << flag;
    }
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

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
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

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    auto* ids = MakeList<UIListBoxID>();
    ids->AddItem("title", 42);
    EXPECT_EQ(ids->m_entries.at(0).id, 42);
    ids->ClearItems();
    EXPECT_TRUE(ids->m_entries.empty());
    EXPECT_EQ(ids->m_selected, -1);

    UIListBoxTitle titles;
    EXPECT_EQ(titles.m_lineHeight, 15);
}

TEST_F(ListTest, ScrollMessagesClampAndAnswerHowFarTheyMoved)
{
    UIListBox* box = MakeList(160); // ten rows
    for (int i = 0; i < 30; ++i)
        box->AddItem(("line " + std::to_string(i)).c_str());
    struct Step
    {
        int msg;
        intptr_t a;
        int firstLine, result;
    };
    const Step steps[] = {
        {10, 0, 9, 9},    {9, 0, 0, -9},    {7, 3, 3, 3},       {7, 100, 20, 17},
        {7, -100, 0, -20}, {9, 0, 0, 0},    {10, 0, 9, 9},      {10, 0, 18, 9},
        {10, 0, 20, 2},   {7, -25, 0, -20},
    };
    for (const Step& s : steps)
    {
        const int64_t moved = box->SendMsg(nullptr, s.msg, s.a);
        EXPECT_EQ(box->m_firstLine, s.firstLine) << s.msg << " " << s.a;
        EXPECT_EQ(moved, s.result) << s.msg << " " << s.a;
        EXPECT_EQ(box->m_vScrollBar->m_pos, s.firstLine);
    }
    // The wheel: three lines down for a turn towards the user.
    box->OnWheel(-120);
    EXPECT_EQ(box->m_firstLine, 3);
    box->OnWheel(120);
    box->OnWheel(120);
    EXPECT_EQ(box->m_firstLine, 0);
    box->m_reservedLines = 2;
    box->SendMsg(nullptr, 7, 100);
    EXPECT_EQ(box->m_firstLine, 22) << "reserved lines extend the range";

    // Fewer lines than rows: no wheel, and the bound is negative so it does not apply.
    box->ClearItems();
    for (int i = 0; i < 5; ++i)
        box->AddItem("x");
    box->OnWheel(-120);
    EXPECT_EQ(box->m_firstLine, 0);
    EXPECT_EQ(box->SendMsg(nullptr, 7, 3), 3);
    EXPECT_EQ(box->m_firstLine, 3);
}

TEST_F(ListTest, SidewaysScrollingStopsAtTheExtentAndANegativeBoundWins)
{
    UIListBox* box = MakeList();
    box->AddItem("abc"); // 18 pixels in a 100-pixel box
    EXPECT_EQ(box->SendMsg(nullptr, 8, 40), 18 - 100);
    EXPECT_EQ(box->m_scrollX, 18 - 100) << "the text moves right";
    EXPECT_EQ(box->m_hScrollBar->m_pos, 18 - 100);
    for (int i = 0; i < 5; ++i)
        box->AddItem(std::string(50, 'w').c_str()); // 300 pixels, and now scrollable
    ASSERT_EQ(box->m_canScroll, 1);
    box->SendMsg(nullptr, 8, -1000);
    EXPECT_EQ(box->m_scrollX, 0);
    EXPECT_EQ(box->SendMsg(nullptr, 12), 15);
    EXPECT_EQ(box->SendMsg(nullptr, 8, 1000), 300 + 16 - 100 - 15);
    EXPECT_EQ(box->SendMsg(nullptr, 11), -15);
    EXPECT_EQ(box->m_hScrollBar->m_maxPos, 0) << "the sideways bar never gets a range";

    // The lines are drawn shifted by what was scrolled sideways.
    box->SendMsg(nullptr, 8, -1000);
    box->SendMsg(nullptr, 12);
    text.draws.clear();
    box->OnDraw();
    ASSERT_FALSE(text.draws.empty());
    EXPECT_EQ(text.draws[0].text, "abc");
    EXPECT_EQ(text.draws[0].x, 3 - 15);
}

TEST_F(ListTest, SelectionMessagesStepAndScrollOneLineAtMost)
{
    UIListBox* box = MakeList(); // five rows
    box->ClearItems();
    box->SendMsg(nullptr, 19);
    EXPECT_EQ(box->m_selected, 0) << "an empty list with no selection";
    for (int i = 0; i < 8; ++i)
        box->AddItem("x");
    struct Step
    {
        int msg;
        intptr_t a;
        int selected, firstLine;
    };
    const Step steps[] = {
        {40, 7, 7, 1},  // one line down only: 7 stays out of view
        {40, 4, 4, 1},  {19, 0, 5, 1},  {19, 0, 6, 2}, {40, 100, 7, 3},
        {19, 0, 7, 3},  {40, -3, 0, 2}, {18, 0, 0, 1}, {18, 0, 0, 0},
    };
    for (const Step& s : steps)
    {
        EXPECT_EQ(box->SendMsg(nullptr, s.msg, s.a), 0);
        EXPECT_EQ(box->m_selected, s.selected) << s.msg << " " << s.a;
        EXPECT_EQ(box->m_firstLine, s.firstLine) << s.msg << " " << s.a;
    }
    EXPECT_EQ(Notices(), 0) << "no message tells the parent";
}

TEST_F(ListTest, OnlyThePlainListScrollsBackToTheTopOnResize)
{
    UIListBox* plain = MakeList();
    auto* ex = new UIListBoxEx;
    ex->Create(0, 100, 100, 80, 0);
    window->AddChild(ex);
    for (int i = 0; i < 9; ++i)
    {
        plain->AddItem("x");
        ex->AddItem("x", 0);
    }
    plain->SendMsg(nullptr, 7, 3);
    ex->SendMsg(nullptr, 7, 3);
    plain->Resize(120, 80);
    ex->Resize(120, 80);
    EXPECT_EQ(plain->m_firstLine, 0);
    EXPECT_EQ(ex->m_firstLine, 3);
    EXPECT_EQ(plain->m_vScrollBar->m_x, 120 - 13);
    EXPECT_EQ(plain->m_vScrollBar->m_width, 13);
    EXPECT_EQ(ex->m_hScrollBar->m_height, 13);

    // Clearing a keyed list leaves its bar to the owner's refresh.
    ex->ClearItems();
    EXPECT_EQ(ex->m_vScrollBar->m_maxPos, 4);
    plain->ClearItems();
    EXPECT_EQ(plain->m_vScrollBar->m_maxPos, 0);
}

TEST_F(ListTest, RunningColourCarriesAcrossLinesOnlyWhereTheKindSaysSo)
{
    struct Case
    {
        const char* kind;
        std::vector<uint32_t> colours; // of the drawn runs "a", "b", "c"
    };
    // Line 0 "^FF0000a" in colour 0x00FF00, line 1 "b" in 0x0000FF (blue), line 2 "c" in 0.
    const auto draw = [this](UIWindow* box) { return DrawnColours(box); };
    UIListBox* plain = MakeList();
    plain->m_textColor = 0x00FF00;
    for (const char* line : {"^FF0000a", "b", "c"})
        plain->AddItem(line);
    EXPECT_EQ(draw(plain), (std::vector<uint32_t>{0x0000FF, 0x0000FF, 0x0000FF})) << "from the text colour on";
    EXPECT_EQ(draw(plain), (std::vector<uint32_t>{0x0000FF, 0x0000FF, 0x0000FF})) << "each pass starts again";

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    auto* ex = MakeList<UIListBoxEx>();
    ex->AddItem("^FF0000a", 0x00FF00);
    ex->AddItem("b", 0xFF0000);
    ex->AddItem("c", 0);
    EXPECT_EQ(draw(ex), (std::vector<uint32_t>{0x0000FF, 0xFF0000, 0})) << "each line in its own colour";

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    auto* ids = MakeList<UIListBoxID>();
    ids->AddItem("a", 1);
    ids->AddItem("^00FF00b", 2);
    ids->AddItem("c", 3);
    EXPECT_EQ(draw(ids), (std::vector<uint32_t>{0, 0x00FF00, 0x00FF00})) << "from black, carried on";

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    auto* navi = MakeList<UIListBoxNavi>();
    navi->m_textColor = 0x123456;
    for (const char* line : {"a", "b", "c"})
        navi->AddItem(line);
    navi->SetMarkOffset(0);
    navi->SetLineMark(1, 1);
    EXPECT_EQ(draw(navi), (std::vector<uint32_t>{0, 0xD2D2D2, 0})) << "a marked line in the mark colour";
}

TEST_F(ListTest, KeyedClicksReportTheLineOrItsId)
{
    auto* ids = MakeList<UIListBoxID>();
    ids->AddItem("first", 500);
    ids->AddItem("second", 600);
    ids->OnLBtnDown(5, 20);
    ids->OnLBtnDblClk(5, 20);
    ASSERT_EQ(Notices(), 1);
    EXPECT_EQ(window->messages.back().b, 600) << "the id, not the index";
    ids->OnLBtnDown(5, 60);
    EXPECT_EQ(ids->m_selected, -1);
    ids->OnLBtnDblClk(5, 60);
    EXPECT_EQ(Notices(), 1);
    ids->SendMsg(nullptr, 40, 1);
    EXPECT_EQ(ids->m_selected, 1);

    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    auto* ex = MakeList<UIListBoxEx>();
    ex->AddItem("alpha", 0);
    ex->AddItem("beta", 0);
    ex->AddItem("beta", 0);
    EXPECT_EQ(ex->FindItemByText("beta"), 1);
    EXPECT_EQ(ex->FindItemByText("bet"), -1);
    ex->OnLBtnDblClk(5, 5);
    EXPECT_EQ(window->messages.back().b, 0) << "a new list reports line 0";
}

TEST_F(ListTest, ItemInformationOpensFromThePlainListOnly)
{
    UIListBox* box = MakeList();
    ProbeWindow* info = Open(12, 0, 0, 50, 50);
    ITEM_RECORD item;
    item.SetItemId(501);
    EXPECT_EQ(box->SendMsg(nullptr, 98, 0, 0, 0, 0), 0);
    EXPECT_TRUE(info->messages.empty()) << "no record, nothing";
    box->SendMsg(nullptr, 98, 0, 0, reinterpret_cast<intptr_t>(&item), 1);
    ASSERT_EQ(info->messages.size(), 1u);
    EXPECT_EQ(info->messages[0].msg, 24);
    EXPECT_EQ(info->messages[0].a, reinterpret_cast<intptr_t>(&item));

    auto* ex = new UIListBoxEx;
    ex->Create(0, 100, 100, 80, 0);
    window->AddChild(ex);
    ex->SendMsg(nullptr, 98, 0, 0, reinterpret_cast<intptr_t>(&item), 1);
    EXPECT_EQ(info->messages.size(), 1u);
}

TEST_F(ListTest, NavigationListsNotifyAtOnceExceptDuringPlayback)
{
    auto* navi = MakeList<UIListBoxNavi>();
    navi->AddItem("a");
    navi->AddItem("b");
    g_uiReplayHooks.isPlaying = [] { return true; };
    navi->OnLBtnDown(5, 20);
    EXPECT_EQ(navi->m_selected, 0);
    EXPECT_EQ(Notices(), 0);
    g_uiReplayHooks.isPlaying = nullptr;
    navi->OnLBtnDown(5, 20);
    EXPECT_EQ(navi->m_selected, 1);
    ASSERT_EQ(Notices(), 1);
    EXPECT_EQ(window->messages.back().b, 1);
}

TEST_F(ListTest, ServerTooltipsFollowTheHoveredLine)
{
    auto* servers = MakeList<UIServerListBox>();
    servers->AddItem("north");
    servers->AddItem("south");
    servers->AddItem("east");
    servers->OnMouseHover(5, 5);
    EXPECT_EQ(servers->m_tooltipWnd, nullptr) << "no tooltips at all";
    servers->m_tooltips = {"cold", ""};
    g_mouse.SetY(47);
    servers->OnMouseHover(5, 5);
    auto* first = dynamic_cast<UIColorTransBalloonText*>(servers->m_tooltipWnd);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_x, 10 + 80);
    EXPECT_EQ(first->m_y, 47 - 6);
    EXPECT_EQ(g_windowMgr.m_windowList.back(), first);
    servers->OnMouseHover(5, 5);
    EXPECT_NE(servers->m_tooltipWnd, nullptr) << "rebuilt while the mouse rests";
    UIWindow* second = servers->m_tooltipWnd;
    // A balloon the player sees: listed by the window manager and not on its way out.
    const auto shown = [&](UIWindow* balloon) {
        const auto& list = g_windowMgr.m_windowList;
        const auto& going = g_windowMgr.m_deleteQueue;
        return std::find(list.begin(), list.end(), balloon) != list.end() &&
               std::find(going.begin(), going.end(), balloon) == going.end();
    };
    EXPECT_TRUE(shown(second));
    // The second server has an empty tooltip, the third none at all: the first server's
    // balloon must not stay beside them.
    servers->OnMouseHover(5, 20);
    EXPECT_EQ(servers->m_tooltipWnd, nullptr) << "a line with an empty tooltip takes the balloon away";
    EXPECT_FALSE(shown(second));
    servers->OnMouseHover(5, 5);
    UIWindow* third = servers->m_tooltipWnd;
    ASSERT_NE(third, nullptr);
    servers->OnMouseHover(5, 40);
    EXPECT_EQ(servers->m_tooltipWnd, nullptr) << "a line past the tooltips takes the balloon away";
    EXPECT_FALSE(shown(third));
    servers->OnMouseHover(5, 5);
    UIWindow* fourth = servers->m_tooltipWnd;
    servers->OnMouseHover(5, 70);
    EXPECT_EQ(servers->m_tooltipWnd, nullptr) << "off the lines it goes";
    EXPECT_FALSE(shown(fourth));
}
