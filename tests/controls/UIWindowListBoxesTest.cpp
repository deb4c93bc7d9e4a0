#include "controls/gauges/UIScrollBar_Navi.h"
#include "controls/lists/UIEntryQueueListBox.h"
#include "controls/lists/UIListBoxAgit.h"
#include "controls/lists/UIListBoxAgitMenu.h"
#include "controls/lists/UIListBox_NaviSearch.h"
#include "controls/lists/UINewSayDialog_ChooseList.h"
#include "controls/lists/UIReplayListBox.h"
#include "controls/text/UIColoringTextViewer.h"
#include "tests/controls/BitmapFolder.h"
#include "tests/controls/ControlFixture.h"
#include "tests/controls/SurfacePixel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

// The list boxes that belong to one window each, inside a recording parent window.
class WindowListTest : public ControlFixture
{
protected:
    template <typename Box> Box* MakeList(int x, int y, int width, int height, std::vector<const char*> lines = {})
    {
        window = Open(1, 0, 0, 400, 300);
        auto* box = new Box;
        box->Create(x, y, width, height, 0);
        box->SetId(77);
        window->AddChild(box);
        for (const char* line : lines)
            box->AddItem(line);
        return box;
    }
    // What the parent was told: message, a, b.
    std::vector<std::vector<intptr_t>> Told() const
    {
        std::vector<std::vector<intptr_t>> told;
        for (const auto& m : window->messages)
            told.push_back({m.msg, m.a, m.b});
        return told;
    }
    ProbeWindow* window = nullptr;
};

using ToldList = std::vector<std::vector<intptr_t>>;

// Records the messages the menu sends itself.
class RecordingAgitMenu : public UIListBoxAgitMenu
{
public:
    int64_t SendMsg(UIWindow* sender, int msg, intptr_t a = 0, intptr_t b = 0, intptr_t c = 0,
                    intptr_t d = 0) override
    {
        own.emplace_back(msg, a);
        return UIListBoxAgitMenu::SendMsg(sender, msg, a, b, c, d);
    }
    std::vector<std::pair<int, intptr_t>> own;
};

} // namespace

TEST_F(WindowListTest, ReplayFilesTellTheParentOfEverySingleClick)
{
    auto* files = MakeList<UIReplayListBox>(6, 127, 200, 80, {"one.rrf", "two.rrf"});
    files->OnLBtnDown(5, 20);
    EXPECT_EQ(files->m_selected, 1);
    files->OnLBtnDown(5, 60);
    EXPECT_EQ(files->m_selected, -1) << "below the last line";
    EXPECT_EQ(Told(), (ToldList{{80, 0, 0}, {80, 0, 0}}));
    EXPECT_EQ(window->messages[0].sender, nullptr);
    files->OnLBtnDown(5, 3);
    files->OnLBtnDblClk(5, 3);
    EXPECT_EQ(Told().back(), (std::vector<intptr_t>{6, 77, 0})) << "a double click reports the line";
}

TEST_F(WindowListTest, TheCastleListOpensTheMenuBesideTheRightClickedRow)
{
    auto* castles = MakeList<UIListBoxAgit>(30, 129, 95, 158, {"first", "second"});
    EXPECT_EQ(castles->m_lineHeight, 13);
    castles->OnLBtnDown(5, 15);
    EXPECT_EQ(castles->m_selected, 1);
    // Row 1 spans y 13 to 25: the menu opens at the list's right edge, level with it.
    castles->OnRBtnDown(5, 20);
    castles->OnRBtnDown(5, 5);
    castles->OnRBtnDown(5, 100);
    EXPECT_EQ(castles->m_selected, -1);
    EXPECT_EQ(Told(), (ToldList{{163, 0, 0}, {162, 30 + 95 - 3, 129 + 13 + 2}, {162, 122, 131}, {163, 0, 0}}));

    UIListBoxAgit orphan;
    orphan.Create(0, 0, 95, 158, 0);
    orphan.AddItem("first");
    orphan.OnLBtnDown(5, 100);
    orphan.OnRBtnDown(5, 100);
    EXPECT_EQ(orphan.m_selected, 0) << "without a parent the clicks do nothing";
}

TEST_F(WindowListTest, TheCastleMenuFollowsTheHoverAndHidesAfterAClick)
{
    window = Open(1, 0, 0, 400, 300);
    auto* menu = new RecordingAgitMenu;
    menu->Create(0, 0, 120, 35, 0);
    window->AddChild(menu);
    menu->AddItem("move");
    menu->AddItem("values");
    EXPECT_EQ(menu->m_selected, -1);
    EXPECT_EQ(menu->m_castleIndex, -1);
    const std::pair<std::pair<int, int>, int> hovers[] = {
        {{5, 3}, 0}, {{5, 20}, 1}, {{5, 34}, 1}, {{-1, 5}, -1}, {{5, 35}, -1}, {{119, 0}, 0}};
    for (const auto& [point, row] : hovers)
    {
        menu->OnMouseHover(point.first, point.second);
        EXPECT_EQ(menu->m_selected, row) << point.first << "," << point.second;
    }

    menu->OnMouseHover(5, 20);
    text.draws.clear();
    menu->OnDraw();
    ASSERT_EQ(text.draws.size(), 2u);
    EXPECT_EQ(text.draws[1].text, "values");
    EXPECT_EQ(text.draws[1].y, 17);

    menu->OnLBtnDown(5, 20);
    EXPECT_EQ(menu->own, (std::vector<std::pair<int, intptr_t>>{{48, 1}}));
    EXPECT_EQ(Told(), (ToldList{{163, 0, 0}}));
}

TEST_F(WindowListTest, TheDialogMenuIsSeeThroughAndColoursOnlyTheSelectedItem)
{
    auto* menu = MakeList<UINewSayDialog_ChooseList>(0, 0, 200, 48, {"^00FF00go", "stay", "leave", "hidden"});
    menu->m_textColor = 0xFFFFFF;
    menu->SetFont(0, 14, true, false);
    menu->m_selected = 0;
    EXPECT_EQ(DrawnColours(menu), (std::vector<uint32_t>{0x00FF00, 0xFFFFFF, 0xFFFFFF}))
        << "a code colours only the rest of its item; three rows fit";
    menu->m_selected = 1;
    EXPECT_EQ(DrawnColours(menu), (std::vector<uint32_t>{0x00FF00, 0xFF9853, 0xFFFFFF}));
    EXPECT_EQ(text.draws[1].height, 14);
    EXPECT_TRUE(text.draws[1].bold);
    EXPECT_EQ(SurfacePixel(*menu, 100, 20), 0xFF00FFu) << "no selection bar: the key colour";
}

TEST_F(WindowListTest, QueueNamesAreListedOnceAndReportTheirLineOnRelease)
{
    auto* queues = MakeList<UIEntryQueueListBox>(10, 40, 130, 270);
    queues->OnLBtnUp(5, 5);
    EXPECT_TRUE(Told().empty()) << "line 0 is selected before there is a line 0";
    queues->AddItemWithId("arena", 7);
    queues->AddItemWithId("field", 9);
    queues->AddItemWithId("arena", 11);
    EXPECT_EQ(queues->m_lines, (std::vector<std::string>{"arena", "field"}));
    EXPECT_EQ(queues->GetIdAt(0), 7) << "the first id of a name stays";
    EXPECT_EQ(queues->GetIdAt(1), 9);
    EXPECT_EQ(queues->GetIdAt(2), -1);
    EXPECT_EQ(queues->GetIdAt(-1), -1);
    queues->m_lines.push_back("unknown");
    EXPECT_EQ(queues->GetIdAt(2), -1) << "a line whose text has no id";

    queues->OnLBtnDown(5, 20);
    queues->OnLBtnUp(5, 20);
    queues->OnLBtnDown(5, 200);
    queues->OnLBtnUp(5, 200);
    EXPECT_EQ(Told(), (ToldList{{135, 77, 1}}));
}

TEST_F(WindowListTest, NavigationListsPickOnOneClickAndScrollSixLines)
{
    auto* list = MakeList<UIListBox_NaviSearch>(1, 70, 138, 80);
    ASSERT_NE(dynamic_cast<UIScrollBar_Navi*>(list->m_vScrollBar), nullptr);
    EXPECT_EQ(list->m_vScrollBar->m_x, 138 - 7);
    EXPECT_EQ(list->m_vScrollBar->m_height, 80);
    EXPECT_EQ(list->m_hScrollBar->m_y, 80 - 13);
    EXPECT_EQ(list->m_hScrollBar->m_width, 138 - 13);

    list->AddItem("a");
    list->AddItem("b");
    EXPECT_EQ(list->m_vScrollBar->m_maxPos, 0);
    list->OnWheel(-120);
    EXPECT_EQ(list->SendMsg(nullptr, 10), 0) << "a list shorter than its view stays at the top";
    EXPECT_EQ(list->m_firstLine, 0);
    list->OnLBtnDown(5, 20);
    list->OnLBtnDblClk(5, 20);
    list->OnLBtnDown(5, 60);
    EXPECT_EQ(list->m_selected, -1);
    EXPECT_EQ(Told(), (ToldList{{6, 77, 1}})) << "one notice: the double click and the miss send nothing";

    list->ClearItems();
    for (int i = 0; i < 30; ++i)
        list->AddItem(std::to_string(i).c_str());
    EXPECT_EQ(list->m_vScrollBar->m_maxPos, 25);
    list->OnWheel(-120);
    EXPECT_EQ(list->m_firstLine, 6);
    list->OnWheel(120);
    list->OnWheel(120);
    EXPECT_EQ(list->m_firstLine, 0);
    EXPECT_EQ(list->SendMsg(nullptr, 7, 100), 25);
    EXPECT_EQ(list->m_vScrollBar->m_pos, 25);
    EXPECT_EQ(list->SendMsg(nullptr, 9), -4);
    list->Resize(138, 160);
    EXPECT_EQ(list->m_firstLine, 21) << "a resize does not scroll back";
    EXPECT_EQ(list->m_vScrollBar->m_x, 138 - 13);
    EXPECT_EQ(list->m_vScrollBar->m_maxPos, 20);
}

TEST_F(WindowListTest, NavigationLinesShowTheirIconAndCarryTheirColour)
{
    BitmapFolder folder;
    ASSERT_TRUE(folder.Add("유저인터페이스/navigation_interface3/icon_list_npc.bmp", 9, 9, 0x00FF00));
    auto* list = MakeList<UIListBox_NaviSearch>(0, 0, 120, 80);
    for (const auto& [kind, line] : {std::pair{2, "^FF0000npc"}, std::pair{7, "odd"}, std::pair{0, "plain"},
                                     std::pair{300, "goal"}})
    {
        list->m_icons.push_back(kind);
        list->AddItem(line);
    }
    list->m_selected = -1;
    EXPECT_EQ(DrawnColours(list), (std::vector<uint32_t>{0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF}))
        << "black at the first line, a code carries on";
    std::vector<int> xs;
    for (const TextDraw& d : text.draws)
        xs.push_back(d.x);
    EXPECT_EQ(xs, (std::vector<int>{14, 14, 3, 14})) << "any positive kind indents, with or without a picture";
    EXPECT_EQ(SurfacePixel(*list, 4, 4), 0x00FF00u) << "the NPC icon";
    EXPECT_EQ(SurfacePixel(*list, 4, 20), 0xFFFFFFu) << "kind 7 has no picture";
    EXPECT_EQ(SurfacePixel(*list, 119, 40), 0xDEDEEBu) << "the border line";

    list->ClearItems();
    EXPECT_TRUE(list->m_icons.empty());
}

TEST_F(WindowListTest, ColouringViewersWrapAndKeepTheirColourBetweenDrawings)
{
    auto* viewer = MakeList<UIColoringTextViewer>(4, 4, 200, 100);
    const std::string text35 = "This item may not be dropped here. " // 35 bytes
                               "^FF0000Nor traded.";
    EXPECT_EQ(viewer->SendMsg(nullptr, 29, reinterpret_cast<intptr_t>(text35.c_str()), 0), 0);
    ASSERT_EQ(viewer->m_lines.size(), 2u);
    viewer->SendMsg(nullptr, 29, reinterpret_cast<intptr_t>("third"), 0);
    viewer->m_currentColour = 0x803B1A;
    EXPECT_EQ(DrawnColours(viewer), (std::vector<uint32_t>{0x803B1A, 0x0000FF, 0x0000FF}));
    EXPECT_EQ(text.draws[2].x, 3);
    EXPECT_EQ(text.draws[2].y, 4 + 2 * 16);
    EXPECT_EQ(viewer->m_currentColour, 0x0000FFu);
    EXPECT_EQ(DrawnColours(viewer)[0], 0x0000FFu) << "the next drawing starts where the last one ended";

    viewer->m_forcedLines = 1;
    EXPECT_EQ(DrawnColours(viewer).size(), 1u);
    viewer->m_forcedLines = 9;
    EXPECT_EQ(DrawnColours(viewer).size(), 3u) << "a cap above the lines draws the lines there are";
    viewer->m_forcedLines = 0;
    viewer->m_reservedLines = 16;
    viewer->Resize(200, 2);
    viewer->m_firstLine = 0;
    EXPECT_EQ(DrawnColours(viewer).size(), 2u) << "equal height and reserve give one pixel per line";
}
