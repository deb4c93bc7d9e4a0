#include "windows/navigation/UIMiniMapWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/buttons/UIHeadsprButton.h"
#include "controls/text/UIEditCtrl.h"
#include "maps/CTownInfoMgr.h"
#include "platform/fs/Path.h"
#include "session/CSessionMgr.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/ScriptFileLoad.h"
#include "tests/windows/MapAndQuestFixture.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIRectInfo.h"
#include "ui/UIManagerHooks.h"
#include "ui/UITagTextHooks.h"
#include "windows/navigation/MinimapMemoFile.h"
#include "windows/navigation/UIEditctrlWnd.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// The minimap on a map of 100 x 200 cells with the player at (10, 20).
class MinimapOnMap : public UIMiniMapWnd
{
protected:
    bool MapCells(int* w, int* h) const override
    {
        *w = 100;
        *h = 200;
        return true;
    }
    bool PlayerCell(int* x, int* y) const override
    {
        *x = 10;
        *y = 20;
        return true;
    }
};

struct MinimapNavigation
{
    std::string map;
    int kind, flags;
    bool toggle;
    int x, y, target;
};

class UIMiniMapWndTest : public MapAndQuestFixture
{
protected:
    UIMiniMapWndTest()
    {
        UIWindowFactory::Register(WID_MINI_MAP, [](const UIWindowIdRow&) -> UIWindow* { return new MinimapOnMap; });
        g_sessionMgr.m_currentMapName = "cells";
        CTownInfoMgr::CreateInstance();
        testsupport::LoadWithScript(
            CTownInfoMgr::kTownScript,
            "TownInfo = { cells = {"
            " { name = \"Gate\", X = 6, Y = 6, TYPE = 8, icon = \"warp.bmp\" },"
            " { name = \"Tool Dealer\", X = 40, Y = 50, TYPE = 1, icon = \"shop.bmp\" } } }",
            [] { return CTownInfoMgr::GetInstance()->Init(); });
        g_uiTagTextHooks.startNavigation = [this](const std::string& text, int kind, int flags, bool toggle,
                                                  int x, int y, int target) {
            navigations.push_back({text, kind, flags, toggle, x, y, target});
        };
    }
    ~UIMiniMapWndTest() override
    {
        CTownInfoMgr::DestroyInstance();
        g_uiTagTextHooks.startNavigation = nullptr;
    }
    UIMiniMapWnd* Minimap() { return dynamic_cast<UIMiniMapWnd*>(g_windowMgr.GetWindow(WID_MINI_MAP)); }
    UIWindow* Child(UIWindow* w, int id)
    {
        for (UIWindow* child : w->m_children)
            if (child->m_id == id)
                return child;
        return nullptr;
    }
    std::string MemoFileText()
    {
        std::ifstream in(platform::Path::ToHost(MinimapMemoFile::PathFor("cells")), std::ios::binary);
        std::stringstream out;
        out << in.rdbuf();
        return out.str();
    }

    ScopedRestore<std::string> mapName{g_sessionMgr.m_currentMapName};
    // The notes are written under the working folder.
    ScopedTempFolder work;
    ScopedWorkingFolder inWork{work.Path()};
    std::vector<MinimapNavigation> navigations;
};

TEST(MinimapScale, CellsMapIntoTheSquareInSinglePrecision)
{
    struct Case
    {
        int w, h;
        float scale, originX, originY;
    };
    const Case cases[] = {
        {100, 200, 2.56f, 130.0f, 531.0f},
        {300, 300, 512.0f / 300.0f, 2.0f, 531.0f},
        {400, 200, 1.28f, 2.0f, 531.0f - 128.0f},
    };
    for (const Case& c : cases)
    {
        const UIMiniMapWnd::Scale s = UIMiniMapWnd::ScaleFor(c.w, c.h);
        EXPECT_TRUE(s.valid);
        EXPECT_FLOAT_EQ(s.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.originX, c.originX) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(s.originY, c.originY) << c.w << "x" << c.h;
    }
    EXPECT_FALSE(UIMiniMapWnd::ScaleFor(0, 0).valid) << "no map, no scale";
    const UIMiniMapWnd::Scale s = UIMiniMapWnd::ScaleFor(100, 200);
    EXPECT_EQ(UIMiniMapWnd::CellToPixel(s, 10, 20, 6), std::make_pair(149, 473));
    EXPECT_EQ(UIMiniMapWnd::CellToPixel(s, 0, 0, 13), std::make_pair(117, 518));
    EXPECT_EQ(UIMiniMapWnd::CellToPixel(s, 100, 200, 0), std::make_pair(386, 19));
}

TEST_F(UIMiniMapWndTest, OpensWithTheHeadFacilitiesAndWarpsAndNavigatesOnAClick)
{
    ASSERT_NE(g_windowMgr.MakeWindow(WID_MINI_MAP), nullptr);
    UIMiniMapWnd* map = Minimap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_width, 516);
    EXPECT_EQ(map->m_height, 559);
    EXPECT_EQ(map->m_x, 1024 - 536);
    EXPECT_EQ(map->m_y, 190);
    EXPECT_EQ(std::make_pair(map->m_playerMark->m_x, map->m_playerMark->m_y),
              UIMiniMapWnd::CellToPixel(map->m_scale, 10, 20, 13));
    ASSERT_EQ(map->m_marks[UIMiniMapWnd::kWarpList].size(), 1u);
    ASSERT_EQ(map->m_facilityButtons.size(), 1u);
    UIWindow* shop = Child(map, 1001);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(map->m_facilityButtons.begin()->second, shop);
    EXPECT_EQ(map->m_facilityBox->m_state, 0) << "facilities start hidden by the record";
    EXPECT_EQ(shop->m_show, 0);
    map->m_facilityBox->SetCheck(1);
    EXPECT_EQ(shop->m_show, 1);

    map->SendMsg(shop, 6, 1001);
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].map, "cells");
    EXPECT_EQ(navigations[0].kind, 0);
    EXPECT_EQ(navigations[0].flags, 5);
    EXPECT_TRUE(navigations[0].toggle);
    EXPECT_EQ(navigations[0].x, 40);
    EXPECT_EQ(navigations[0].y, 50);
    EXPECT_EQ(navigations[0].target, 1002);
    map->SendMsg(nullptr, 6, 1000);
    ASSERT_EQ(navigations.size(), 2u) << "id 1000 navigates to facility 0";
    EXPECT_EQ(navigations[1].x, 6);

    map->m_facilityBox->SetCheck(0);
    EXPECT_EQ(shop->m_show, 0) << "unchecking hides the facilities";
    map->SaveInfo();
    EXPECT_EQ(g_windowMgr.Layout(LAYOUT_MINIMAP).extras[3], 0);
}

TEST_F(UIMiniMapWndTest, FacilityMarksTakeTheStylesSizeAndPlaceFromTheFirstOpening)
{
    // The shop's corner as placed: the classic 14-pixel mark stays there, the new 20-pixel
    // one sits 3 pixels up and left, whichever style the minimap opened in.
    const auto [x, y] = UIMiniMapWnd::CellToPixel(UIMiniMapWnd::ScaleFor(100, 200), 40, 50, 6);
    const struct
    {
        int style, size, shift, otherShift;
    } cases[] = {{1, 20, -3, 0}, {0, 14, 0, -3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.style);
        InterfaceStyle::Set(c.style);
        g_windowMgr.MakeWindow(WID_MINI_MAP);
        UIMiniMapWnd* map = Minimap();
        ASSERT_NE(map, nullptr);
        UIWindow* shop = Child(map, 1001);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(std::make_pair(shop->m_x, shop->m_y), std::make_pair(x + c.shift, y + c.shift));
        EXPECT_EQ(std::make_pair(shop->m_width, shop->m_height), std::make_pair(c.size, c.size));
        // The other style and back: the same two places; the same style again moves nothing.
        InterfaceStyle::Set(1 - c.style);
        map->SendMsg(nullptr, 169);
        EXPECT_EQ(std::make_pair(shop->m_x, shop->m_y), std::make_pair(x + c.otherShift, y + c.otherShift));
        map->SendMsg(nullptr, 169);
        EXPECT_EQ(shop->m_x, x + c.otherShift);
        InterfaceStyle::Set(c.style);
        map->SendMsg(nullptr, 169);
        EXPECT_EQ(std::make_pair(shop->m_x, shop->m_y), std::make_pair(x + c.shift, y + c.shift));
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(UIMiniMapWndTest, MemberAndQuestMarksFollowTheGameMode)
{
    g_windowMgr.MakeWindow(WID_MINI_MAP);
    UIMiniMapWnd* map = Minimap();
    ASSERT_NE(map, nullptr);
    using Marks = std::vector<std::pair<int, int>>;
    map->SendMsg(nullptr, 479, 0, 2);
    EXPECT_EQ(map->m_marks[0], (Marks{{-100, -100}, {-100, -100}}));
    map->SendMsg(nullptr, 478, 0, 1, 10, 20);
    map->SendMsg(nullptr, 478, 0, 2, 10, 20); // past the end
    map->SendMsg(nullptr, 478, 3, 0, 10, 20); // no such list
    map->SendMsg(nullptr, 478, -1, 0, 10, 20);
    map->SendMsg(nullptr, 479, -1, 5);
    map->SendMsg(nullptr, 479, 1, 1 << 30);
    EXPECT_EQ(map->m_marks[0], (Marks{{-100, -100}, {149, 473}}));
    EXPECT_TRUE(map->m_marks[1].empty());
    map->SendMsg(nullptr, 477, 10, 20);
    EXPECT_EQ(map->m_bossMark->m_x, UIMiniMapWnd::CellToPixel(map->m_scale, 10, 20, 12).first);

    map->SendMsg(nullptr, 480, 1, 2, 30, 40);
    map->SendMsg(nullptr, 480, 1, 3, 31, 41);
    EXPECT_NE(Child(map, 2001), nullptr);
    EXPECT_NE(Child(map, 2002), nullptr);
    map->SendMsg(nullptr, 6, 2002);
    ASSERT_EQ(navigations.size(), 1u);
    EXPECT_EQ(navigations[0].x, 31);
    map->SendMsg(nullptr, 481);
    EXPECT_EQ(Child(map, 2001), nullptr);
    EXPECT_NE(Child(map, 1001), nullptr) << "facilities stay";
    map->SendMsg(nullptr, 480, 1, 2, 30, 40);
    EXPECT_NE(Child(map, 2001), nullptr) << "numbering starts again";
}

// The quest NPC marks the game mode holds when the minimap opens lie under the player's
// head: a click where both overlap reaches the head, not the quest navigation.
TEST_F(UIMiniMapWndTest, QuestMarksAtOpeningLieUnderThePlayersHead)
{
    ASSERT_TRUE(AddPicture("minimap/Quest_1_2.bmp", 20, 20));
    // A quest NPC three cells left of and above the player: its 20-pixel mark covers the
    // head's corner.
    ScopedRestore<std::function<void(UIWindow*)>> made{
        g_uiManagerHooks.minimapMade, [](UIWindow* w) { w->SendMsg(nullptr, 480, 1, 2, 7, 23); }};
    g_windowMgr.MakeWindow(WID_MINI_MAP);
    UIMiniMapWnd* map = Minimap();
    ASSERT_NE(map, nullptr);
    UIWindow* quest = Child(map, 2001);
    ASSERT_NE(quest, nullptr);
    UIWindow* head = map->m_playerMark;
    ASSERT_NE(head, nullptr);
    ASSERT_GE(head->m_x, quest->m_x);
    ASSERT_LT(head->m_x, quest->m_x + quest->m_width);
    ASSERT_GE(head->m_y, quest->m_y);
    ASSERT_LT(head->m_y, quest->m_y + quest->m_height);
    EXPECT_EQ(map->HitTest(map->m_x + head->m_x, map->m_y + head->m_y), head);
    // Away from the head the quest mark takes the click.
    EXPECT_EQ(map->HitTest(map->m_x + quest->m_x + quest->m_width - 1, map->m_y + quest->m_y + quest->m_height - 1),
              quest);
}

TEST_F(UIMiniMapWndTest, NotesArePlacedTypedSavedAndDeleted)
{
    g_windowMgr.MakeWindow(WID_MINI_MAP);
    UIMiniMapWnd* map = Minimap();
    ASSERT_NE(map, nullptr);
    map->OnLBtnDown(120, 300);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_EDITCTRL), nullptr) << "not placing";
    map->SendMsg(nullptr, 6, UIMiniMapWnd::kMemoButtonId);
    map->OnLBtnDown(120, 300);
    auto* memo = dynamic_cast<UIEditctrlWnd*>(g_windowMgr.GetWindow(WID_EDITCTRL));
    ASSERT_NE(memo, nullptr);
    memo->SendMsg(memo->m_edit, 0);
    EXPECT_EQ(MemoFileText(), "") << "Enter on an empty note saves nothing";
    memo->m_edit->SetText("text");
    memo->SendMsg(memo->m_edit, 0);
    EXPECT_EQ(MemoFileText(), "114\t294\ttext\r\n");
    EXPECT_FALSE(WindowOpen(WID_EDITCTRL));
    EXPECT_EQ(map->m_memoButtons[0]->m_x, 114);
    EXPECT_EQ(map->m_memoButtons[0]->m_y, 294);
    EXPECT_EQ(map->m_memoButtons[0]->m_toolTip, " text");

    // At the left edge the point keeps x 1, so the note is read back.
    g_windowMgr.ProcessInput();
    map->SendMsg(nullptr, 6, UIMiniMapWnd::kMemoButtonId);
    map->OnLBtnDown(2, 19);
    memo = dynamic_cast<UIEditctrlWnd*>(g_windowMgr.GetWindow(WID_EDITCTRL));
    ASSERT_NE(memo, nullptr);
    memo->SendMsg(nullptr, 6, UIEditctrlWnd::kSaveId);
    EXPECT_EQ(MemoFileText(), "114\t294\ttext\r\n1\t13\t\r\n");
    EXPECT_EQ(map->m_memoButtons[1]->m_x, 1);

    // Deleting asks first; "no" keeps the file.
    for (const int answer : {183, 182})
    {
        boxes.Clear();
        mode.step = [answer] {
            if (g_windowMgr.m_modalWnd)
                g_windowMgr.m_modalWnd->SendMsg(nullptr, 6, answer);
        };
        map->SendMsg(nullptr, 6, UIMiniMapWnd::kFirstMemoId);
        mode.step = nullptr;
    }
    EXPECT_EQ(MemoFileText(), "1\t13\t\r\n");
    EXPECT_EQ(map->m_memoButtons[0]->m_x, 1) << "the notes are read again";
    EXPECT_EQ(map->m_memoButtons[1]->m_x, UIMiniMapWnd::kHidden);
}

TEST_F(UIMiniMapWndTest, ANoteTypedAfterTheMinimapWasClosedIsSavedAtItsPoint)
{
    g_windowMgr.MakeWindow(WID_MINI_MAP);
    UIMiniMapWnd* map = Minimap();
    ASSERT_NE(map, nullptr);
    map->SendMsg(nullptr, 6, UIMiniMapWnd::kMemoButtonId);
    map->OnLBtnDown(120, 300);
    auto* memo = dynamic_cast<UIEditctrlWnd*>(g_windowMgr.GetWindow(WID_EDITCTRL));
    ASSERT_NE(memo, nullptr);
    map->SendMsg(nullptr, 6, UIFrameWnd::kCloseButtonId);
    g_windowMgr.ProcessInput();
    ASSERT_EQ(Minimap(), nullptr);
    ASSERT_TRUE(WindowOpen(WID_EDITCTRL)) << "the note box stays";

    memo->m_edit->SetText("well");
    memo->SendMsg(memo->m_edit, 0);
    EXPECT_EQ(MemoFileText(), "114\t294\twell\r\n");
    EXPECT_FALSE(WindowOpen(WID_EDITCTRL));
    g_windowMgr.ProcessInput();
    g_windowMgr.MakeWindow(WID_MINI_MAP);
    map = Minimap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(std::make_pair(map->m_memoButtons[0]->m_x, map->m_memoButtons[0]->m_y), std::make_pair(114, 294));
    EXPECT_EQ(map->m_memoButtons[0]->m_toolTip, " well");
}

TEST(MinimapMemoFile, LinesAreReadWithinTheWindowAndBadOnesPassedOver)
{
    using Note = MinimapMemoFile::Note;
    using Notes = std::vector<Note>;
    std::string many;
    for (int i = 1; i <= 25; ++i)
        many += std::to_string(i) + "\t10\tn" + std::to_string(i) + "\r\n";
    std::string padded;
    for (int i = 0; i < 38; ++i)
        padded += "\r\n";
    struct Case
    {
        std::string bytes;
        Notes notes;
    };
    const Case cases[] = {
        {"120\t300\tshop, north gate\r\n", {{120, 300, " shop north gate"}}},
        {"5\t5\tone two three four five six seven eight\r\n", {{5, 5, " one two three four five six seven"}}},
        {"0\t5\tlost\r\n7\t8\tkept\r\n", {{7, 8, " kept"}}},        // a bad line no longer ends the reading
        {"600\t5\tout\r\nx\r\n9\t9\r\n", {{9, 9, ""}}},             // outside, one field, no text
        {padded + "1\t1\tlast\r\n2\t2\tpast\r\n", {{1, 1, " last"}}}, // line 39 is the last read
        {std::string(1500, 'a') + "\n3\t3\tt\n", {{3, 3, " t"}}},     // a long line reads as two
    };
    for (const Case& c : cases)
        EXPECT_EQ(MinimapMemoFile::Parse(c.bytes, 516, 559), c.notes) << c.bytes.substr(0, 40);
    EXPECT_EQ(MinimapMemoFile::Parse(many, 516, 559).size(), 20u);

    EXPECT_EQ(MinimapMemoFile::PathFor("sampleton.gat"), "Memo\\$$sampleton.txt");
    for (const char* bad : {"", "..", "a\\b", "a/b", "c:x", "a\x01"})
        EXPECT_EQ(MinimapMemoFile::PathFor(bad), "") << bad;
}

} // namespace
