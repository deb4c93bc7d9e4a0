// The item-grid base and the inventory window over the session's inventory: display
// numbering past the hidden pet egg, the hit tests, scrolling and the grip's snapping,
// the tabs, the drag protocol with its drops and moves, the requests the inventory sends
// and the sell-lock notice.
#include "windows/items/UIItemWnd.h"
#include "app/CMouse.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/gauges/UIResizer.h"
#include "controls/gauges/UIScrollBar.h"
#include "controls/lists/UITabControl.h"
#include "controls/text/UIEditCtrl.h"
#include "controls/text/UIStaticText.h"
#include "data/barter/CBarterMarketItemMgr.h"
#include "data/barter/CExpandedBarterMarketItemMgr.h"
#include "foundation/lua/CLuaBridge.h"
#include "foundation/text/MsgStringTable.h"
#include "game/packets/CPacketDispatch.h"
#include "game/mode/SDragState.h"
#include "maps/CMapPropertyMgr.h"
#include "platform/ime/KeyboardState.h"
#include "platform/time/Clock.h"
#include "platform/ui/WindowMessages.h"
#include "tests/support/ManualClock.h"
#include "tests/windows/ItemWindowFixture.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/ImageWriters.h"
#include "resource/CResMgr.h"
#include "session/CSessionOptions.h"
#include "tests/support/ScopedDataFolder.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIRectInfo.h"
#include "ui/UIReplayHooks.h"
#include "windows/items/UIItemBaseWnd.h"
#include "windows/items/UIItemDropCntWnd.h"
#include "windows/items/UIMerchantItemWnd.h"
#include "windows/items/UINoticeMessageBox_LockSellItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

// A grid window with the base's behaviour alone, sized like the inventory.
class GridWindow : public UIItemBaseWnd
{
public:
    void OnCreate(int cx, int cy) override
    {
        AddGripAndScrollBar(cx, cy);
        SetGridFromSize(cx, cy);
    }
    void OnDraw() override
    {
        ++draws;
        UIItemBaseWnd::OnDraw();
    }
    int draws = 0;
    void Fill(int count, int eggAt = -1)
    {
        m_itemList.clear();
        for (int i = 0; i < count; ++i)
        {
            ITEM_RECORD item;
            item.index = i + 2;
            item.SetItemId(i == eggAt ? 9005 : 501);
            item.damaged = i == eggAt ? 1 : 0;
            item.count = 1;
            m_itemList.push_back(item);
        }
        UpdateScrollBar();
    }
};

class ItemGrid : public ItemWindowFixture
{
protected:
    ItemGrid()
    {
        grid.Create(280, 134); // 7 columns, 3 rows
        g_windowMgr.AddWindow(&grid);
    }
    ~ItemGrid() override { g_windowMgr.m_windowList.remove(&grid); }
    static int X(int column) { return 44 + 32 * column; }
    static int Y(int row) { return 21 + 32 * row; }
    GridWindow grid;
};

TEST_F(ItemGrid, HitTestsCountPastTheHiddenEggAndTreatTheStripRightOfTheGridApart)
{
    grid.Fill(30, 1); // entry 1 is the egg of the pet that is out
    struct Case
    {
        int firstRow, x, y, hitIndex, pointIndex;
    } cases[] = {
        {0, X(0), Y(0), 0, 0},
        {0, X(1), Y(0), 2, 2},     // the egg takes no cell
        {0, X(6), Y(0), 7, 7},
        {0, X(0), Y(1), 8, 8},
        {0, 264, Y(0), 7, -1},     // right of the last column: hit test takes the last column
        {0, 39, Y(0), -1, -1},
        {0, X(0), 16, -1, -1},
        {0, X(0), 17 + 3 * 32, -1, -1},
        {1, X(0), Y(0), 7, 7},     // seven entries skipped, the egg among them
        {1, X(1), Y(0), 8, 8},
    };
    for (const Case& c : cases)
    {
        grid.m_firstRow = c.firstRow;
        EXPECT_EQ(grid.HitTestItem(c.x, c.y), c.hitIndex) << c.firstRow << " " << c.x << "," << c.y;
        const ITEM_RECORD item = grid.GetItemAtPoint(c.x, c.y);
        EXPECT_EQ(item.index, c.pointIndex < 0 ? 0 : c.pointIndex + 2) << c.x << "," << c.y;
    }
    grid.Fill(0);
    EXPECT_EQ(grid.HitTestItem(X(0), Y(0)), -1);
    EXPECT_EQ(grid.GetItemAtPoint(X(0), Y(0)).index, 0);
    EXPECT_EQ(grid.GetItemAt(5).index, 0);
}

TEST_F(ItemGrid, ScrollsOnlyWhenTheListOutgrowsTheGrid)
{
    grid.Fill(21);
    EXPECT_EQ(grid.m_scrollable, 0);
    EXPECT_EQ(grid.SendMsg(nullptr, 7, 1), 0);
    grid.Fill(22);
    EXPECT_EQ(grid.m_scrollable, 1);
    EXPECT_EQ(grid.SendMsg(nullptr, 7, 5), 1); // clamped to the one row more
    EXPECT_EQ(grid.m_firstRow, 1);
    EXPECT_EQ(grid.SendMsg(nullptr, 7, 0), 0);
    EXPECT_EQ(grid.SendMsg(nullptr, 10), 0); // at the bottom already
    EXPECT_EQ(grid.SendMsg(nullptr, 9), -1);
    grid.OnWheel(-120);
    EXPECT_EQ(grid.m_firstRow, 1);
    grid.OnWheel(120);
    EXPECT_EQ(grid.m_firstRow, 0);
    // Page down through message 4 moves by whole pages and is clamped.
    grid.SendMsg(nullptr, 4);
    EXPECT_EQ(grid.m_firstRow, 1);
}

TEST_F(ItemGrid, PagingAtTheTopOrTheBottomNeitherMovesNorRedraws)
{
    grid.Fill(30); // five rows, three shown
    struct Case
    {
        int firstRow, msg;
        intptr_t rows;
        int moved;
    } cases[] = {
        {0, 9, 0, 0}, {0, 7, -1, 0}, {2, 10, 0, 0}, {2, 7, 3, 0}, {1, 7, 0, 0}, {0, 10, 0, 2}, {2, 9, 0, -2},
    };
    for (const Case& c : cases)
    {
        grid.m_firstRow = c.firstRow;
        grid.UpdateScrollBar();
        grid.DoDraw(1);
        const int before = grid.draws;
        EXPECT_EQ(grid.SendMsg(nullptr, c.msg, c.rows), c.moved) << c.firstRow << " " << c.msg << " " << c.rows;
        grid.DoDraw(0);
        EXPECT_EQ(grid.draws - before, c.moved != 0 ? 1 : 0) << c.firstRow << " " << c.msg << " " << c.rows;
    }
}

TEST_F(ItemGrid, OneVisibleRowNeitherWheelsNorPages)
{
    grid.Resize(280, 70);
    grid.m_visibleRows = 1;
    grid.Fill(30);
    ASSERT_EQ(grid.m_scrollable, 1);
    grid.OnWheel(-120);
    EXPECT_EQ(grid.SendMsg(nullptr, 10), 0);
    EXPECT_EQ(grid.SendMsg(nullptr, 9), 0);
    EXPECT_EQ(grid.m_firstRow, 0);
}

TEST_F(ItemGrid, TheGripSnapsToWholeColumnsAndRows)
{
    struct Case
    {
        int w, h, width, height, columns, rows;
    } cases[] = {
        {500, 500, 312, 230, 8, 6},
        {100, 50, 248, 102, 6, 2},
        {290, 150, 280, 134, 7, 3},
        {300, 171, 280, 166, 7, 4},
    };
    for (const Case& c : cases)
    {
        grid.SendMsg(nullptr, 14, 7, c.w, c.h);
        EXPECT_EQ(grid.m_width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(grid.m_height, c.height) << c.w << "x" << c.h;
        EXPECT_EQ(grid.m_columns, c.columns);
        EXPECT_EQ(grid.m_visibleRows, c.rows);
        EXPECT_EQ(grid.m_resizeGrip->m_x, c.width - 15);
        EXPECT_EQ(grid.m_scrollBar->m_height, c.height - 38);
    }
    // Other grip modes are not the base's.
    grid.SendMsg(nullptr, 14, 3, 500, 500);
    EXPECT_EQ(grid.m_width, 280);
}

TEST_F(ItemGrid, ADropTheBaseDoesNotTakeEndsTheDrag)
{
    mode.StartItemDrag(1, Hold(2, 501, 0, 3), 3, -1);
    ASSERT_EQ(mode.m_drag.sourceKind, 1);
    UIDragInfo record = DragRecord(&grid);
    grid.OnDrop(50, 30, &record);
    EXPECT_EQ(mode.m_drag.sourceKind, 0);
}

class Inventory : public ItemWindowFixture
{
protected:
    // Two-letter tab names, as the first service's: the strip is 4 x 33 + 1 = 133 high.
    Inventory() { UseTabNames({"ab", "cd", "ef", "gh"}); }
    // The message table with these names for the four tabs (every other text "m<id>"),
    // read as a service that reads the table; the bag takes them when it is made.
    void UseTabNames(const std::vector<std::string>& names)
    {
        const int ids[UIItemWnd::kTabCount] = {1465, 2050, 1471, 2051};
        std::map<int, std::string> byId;
        for (size_t i = 0; i < names.size() && i < std::size(ids); ++i)
            byId[ids[i]] = names[i];
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += (byId.count(id) ? byId[id] : "m" + std::to_string(id)) + "#";
        data.Write("data\\msgStringTable.txt", texts);
        const int service = g_serviceType;
        g_serviceType = 1;
        LoadMsgStringTable();
        g_serviceType = service;
    }
    UIItemWnd* Open()
    {
        return dynamic_cast<UIItemWnd*>(g_windowMgr.MakeWindow(WID_ITEM));
    }
    static void Key(uint32_t key, bool down) { platform::KeyboardState::SetDown(key, down); }
    // The saved record the inventory opens with: 280 wide at (x, y), its height, its
    // unrolled height and its tab.
    static void SaveRecord(int x, int y, int height, int expandedHeight, int tab)
    {
        UIRectInfo& info = g_windowMgr.Layout(LAYOUT_ITEM);
        info.x = x;
        info.y = y;
        info.width = 280;
        info.height = height;
        info.extras[0] = expandedHeight;
        info.extras[1] = tab;
    }
    ~Inventory() override
    {
        for (uint32_t key : {platform::VK_SHIFT, platform::VK_CONTROL, platform::VK_MENU})
            Key(key, false);
    }
    std::vector<int> ShownIndexes(UIItemWnd* w) const
    {
        std::vector<int> out;
        for (const ITEM_RECORD& item : w->m_itemList)
            out.push_back(item.index);
        return out;
    }

    ScopedDataFolder data;
};

// The drop-lock box shows and sets the option kept in the options file, so the lock the
// player set is there again after a restart.
TEST_F(Inventory, TheDropLockBoxShowsAndSetsTheSavedOption)
{
    CLuaBridge lua;
    lua.Open();
    std::unique_ptr<CSessionOptions> kept = std::move(g_sessionMgr.m_options);
    g_sessionMgr.m_options = std::make_unique<CSessionOptions>(lua);
    g_sessionMgr.m_options->lockItemDropFromItemWnd = 1;
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    UICheckBox* box = nullptr;
    for (UIWindow* child : w->m_children)
        if (child->m_id == 208)
            box = dynamic_cast<UICheckBox*>(child);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetCheck(), 1);
    box->SetCheck(0);
    EXPECT_EQ(g_sessionMgr.m_options->lockItemDropFromItemWnd, 0);
    box->SetCheck(1);
    EXPECT_EQ(g_sessionMgr.m_options->lockItemDropFromItemWnd, 1);
    g_windowMgr.DeleteWindow(WID_ITEM);
    g_sessionMgr.m_options = std::move(kept);
}

TEST_F(Inventory, OpensAtItsPlaceWithTheGridAndTheTabs)
{
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, 0);
    EXPECT_EQ(w->m_y, 120);
    EXPECT_EQ(w->m_width, 280);
    ASSERT_NE(w->TabControl(), nullptr);
    EXPECT_EQ(w->TabControl()->m_x, 3);
    EXPECT_EQ(w->TabControl()->m_y, 18);
    EXPECT_EQ(w->TabControl()->GetTabCount(), 4);
    ASSERT_EQ(w->TabControl()->m_height, 133);
    // The classic look is at least the tab strip, the title and the bottom bar high
    // (133 + 38), and grows by whole rows from there: 120 asked opens 171 high.
    EXPECT_EQ(w->m_height, 171);
    EXPECT_EQ(w->m_columns, 7);
    EXPECT_EQ(w->m_visibleRows, 4);
    w->SendMsg(nullptr, 14, 7, 500, 500);
    EXPECT_EQ(w->m_width, 312);
    EXPECT_EQ(w->m_height, 235);
    EXPECT_EQ(w->m_columns, 8);
    EXPECT_EQ(w->m_visibleRows, 6);
    EXPECT_EQ(w->ExpandedHeight(), 235);
    w->SendMsg(nullptr, 14, 7, 100, 50);
    EXPECT_EQ(w->m_width, 248);
    EXPECT_EQ(w->m_height, 171);
    EXPECT_EQ(w->m_visibleRows, 4);
}

// The bag's count shows the places the server's extension gives: 100 and the extension,
// which takes only 0 to 100.
TEST_F(Inventory, TheCountShowsTheHundredPlacesAndTheServersExtension)
{
    Hold(20, 501, 0, 3);
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const auto shownLimit = [&] {
        text.draws.clear();
        w->OnDraw();
        std::vector<std::string> limits;
        for (const auto& d : text.draws)
            if (!d.text.empty() && d.text[0] == '/')
                limits.push_back(d.text);
        return limits;
    };
    EXPECT_EQ(shownLimit(), std::vector<std::string>{"/100"});
    const struct
    {
        uint32_t sent;
        const char* limit;
    } cases[] = {{20, "/120"}, {101, "/120"}, {0xFFFF, "/120"}, {100, "/200"}, {0, "/100"}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(PacketWriter(0x0B18).U16(c.sent).Done())));
        EXPECT_EQ(shownLimit(), std::vector<std::string>{c.limit}) << c.sent;
    }
}

// The renewed bag's weight turns red from the share the server warns at, the status
// panel's 50 while it has sent none; a share of 0 or below keeps the one it sent.
TEST_F(Inventory, TheWeightTurnsRedFromTheShareTheServerWarnsAt)
{
    ScopedRestore<int> weight{g_sessionMgr.m_weight, 60};
    ScopedRestore<int> maxWeight{g_sessionMgr.m_maxWeight, 100};
    ScopedRestore<int> threshold{g_sessionMgr.m_weightWarningPercent, 0};
    InterfaceStyle::Set(1);
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const auto weightColour = [&]() -> int64_t {
        text.draws.clear();
        w->OnDraw();
        for (const auto& d : text.draws)
            if (d.text == " 60 / 100")
                return d.colour;
        return -1;
    };
    EXPECT_EQ(weightColour(), 0x0000FF) << "60% reaches the 50% shown before the server says";
    const struct
    {
        int32_t sent;
        int64_t colour;
    } cases[] = {{70, 0}, {0, 0}, {-5, 0}, {60, 0x0000FF}, {61, 0}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(PacketWriter(0x0ADE).U32(static_cast<uint32_t>(c.sent)).Done())));
        EXPECT_EQ(weightColour(), c.colour) << c.sent;
    }
    InterfaceStyle::Set(-1);
}

// Every tab of the bag stands inside it, above the bottom bar, whatever the grip asks
// and in both looks: the classic look's sizes start at the strip's length, and the
// renewed look's four rows become as many more as longer names (English ones among them)
// need, up to its seven. Two-letter names keep the renewed look's own sizes.
TEST_F(Inventory, EveryTabStandsInsideTheBagInBothLooks)
{
    const struct
    {
        std::vector<std::string> names;
        int style;
        int strip;
        int smallW, smallH, largeW, largeH;
    } cases[] = {
        {{"ab", "cd", "ef", "gh"}, 0, 133, 248, 171, 312, 235},
        {{"ab", "cd", "ef", "gh"}, 1, 133, 216, 206, 280, 302},
        {{"Use", "Kit", "Etc", "Own"}, 0, 181, 248, 219, 312, 219},
        {{"Use", "Kit", "Etc", "Own"}, 1, 181, 216, 238, 280, 302},
        // Too long for the most rows: the renewed look stays at its largest.
        {{"Personal", "Kit", "Etc", "Own"}, 1, 421, 216, 302, 280, 302},
    };
    for (const auto& c : cases)
    {
        UseTabNames(c.names);
        InterfaceStyle::Set(c.style);
        UIItemWnd* w = Open();
        ASSERT_NE(w, nullptr);
        const std::string label = c.names[0] + (c.style ? " renewed" : " classic");
        ASSERT_NE(w->TabControl(), nullptr);
        EXPECT_EQ(w->TabControl()->m_height, c.strip) << label;
        for (const auto& [askW, askH, width, height] :
             {std::array<int, 4>{100, 50, c.smallW, c.smallH}, std::array<int, 4>{1000, 1000, c.largeW, c.largeH}})
        {
            w->SendMsg(nullptr, 14, 7, askW, askH);
            EXPECT_EQ(w->m_width, width) << label << " " << askW << "x" << askH;
            EXPECT_EQ(w->m_height, height) << label << " " << askW << "x" << askH;
            if (c.strip + 38 <= 302)
            {
                EXPECT_LE(w->TabControl()->m_y + w->TabControl()->m_height, w->m_height - 20) << label;
            }
        }
        g_windowMgr.DeleteWindow(WID_ITEM);
        g_windowMgr.ProcessInput();
    }
    InterfaceStyle::Set(-1);
}

TEST_F(Inventory, EachTabListsItsKindsAndThePersonalTabItsMarkedItems)
{
    Hold(2, 501, 0);
    Hold(3, 1201, 4);
    Hold(4, 909, 3);
    Hold(5, 502, 18);
    Hold(6, 503, 0, 1, true);
    Hold(7, 2301, 5);
    Hold(8, 1750, 10);
    Hold(9, 910, 20); // no tab takes type 20
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const std::vector<std::vector<int>> expected = {{2, 5}, {3, 7}, {4, 8}, {6}};
    for (int tab = 0; tab < 4; ++tab)
    {
        w->SendMsg(nullptr, 22, tab);
        EXPECT_EQ(ShownIndexes(w), expected[static_cast<size_t>(tab)]) << "tab " << tab;
    }
}

TEST_F(Inventory, TheSortButtonGroupsThePersonalTabByKindThenName)
{
    Hold(2, 1201, 4, 1, true);
    Hold(3, 909, 3, 1, true);
    Hold(4, 502, 0, 1, true);
    Hold(5, 501, 0, 1, true);
    Hold(6, 503, 18, 1, true);
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIItemWnd::kSortId);
    EXPECT_TRUE(ShownIndexes(w).empty());
    EXPECT_EQ(g_itemSession.personalTabSorted, 0) << "the button sorts only the personal tab";
    w->SendMsg(nullptr, 22, 3);
    w->SendMsg(nullptr, 6, UIItemWnd::kSortId);
    ASSERT_EQ(g_itemSession.personalTabSorted, 1);
    const std::vector<int> sorted = ShownIndexes(w);
    ASSERT_EQ(sorted.size(), 5U);
    // Consumables first (two of them, by name), then type 18, equipment, and etc last.
    EXPECT_TRUE((sorted[0] == 4 && sorted[1] == 5) || (sorted[0] == 5 && sorted[1] == 4));
    EXPECT_EQ(sorted[2], 6);
    EXPECT_EQ(sorted[3], 2);
    EXPECT_EQ(sorted[4], 3);
    // Later rebuilds stay sorted.
    w->SendMsg(nullptr, 23);
    EXPECT_EQ(ShownIndexes(w), sorted);
}

TEST_F(Inventory, AnItemDroppedOnATabMovesToOrFromThePersonalTab)
{
    const ITEM_RECORD potion = Hold(5, 501, 0, 4);
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    UITabControl* tabs = w->TabControl();
    ASSERT_GE(tabs->m_tabSizes.size(), 4U);
    struct Case
    {
        int tab;
        uint8_t flag;
    } cases[] = {{3, 0}, {0, 1}, {2, 1}};
    for (const Case& c : cases)
    {
        packets.clear();
        mode.StartItemDrag(1, potion, 4, -1);
        UIDragInfo record = DragRecord(tabs);
        const int size = tabs->m_tabSizes[static_cast<size_t>(c.tab)];
        const int along = size * c.tab + size / 2;
        tabs->OnDrop(tabs->IsVertical() ? 5 : along, tabs->IsVertical() ? along : 5, &record);
        ASSERT_EQ(packets.size(), 1U) << "tab " << c.tab;
        EXPECT_EQ(packets[0], (std::vector<uint8_t>{0x07, 0x09, 5, 0, c.flag}));
        EXPECT_EQ(mode.m_drag.sourceKind, 0);
    }
    // On the grid itself the drag ends and nothing is sent.
    packets.clear();
    mode.StartItemDrag(1, potion, 4, -1);
    UIDragInfo record = DragRecord(w);
    w->OnDrop(60, 30, &record);
    EXPECT_TRUE(packets.empty());
    EXPECT_EQ(mode.m_drag.sourceKind, 0);
}

TEST_F(Inventory, AStorageStackOfOneMovesAtOnceAndALargerOneAsksTheCount)
{
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    mode.StartItemDrag(6, Stored(3, 909, 1), 1, -1);
    UIDragInfo one = DragRecord(w);
    w->OnDrop(60, 30, &one);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, 56);
    EXPECT_EQ(mode.Requests()[0].a, 3);
    EXPECT_EQ(mode.Requests()[0].b, 1);

    mode.sent.clear();
    mode.StartItemDrag(6, Stored(4, 910, 7), 7, -1);
    UIDragInfo seven = DragRecord(w);
    w->OnDrop(60, 30, &seven);
    EXPECT_TRUE(mode.Requests().empty());
    auto* count = dynamic_cast<UIItemDropCntWnd*>(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->m_show, 1);
    EXPECT_EQ(count->m_width, 182);
    EXPECT_EQ(count->m_height, 46);
    EXPECT_EQ(count->Purpose(), UIItemDropCntWnd::INTO_INVENTORY);
    EXPECT_EQ(count->AmountEdit()->GetText(), "7");
    count->AmountEdit()->SetText("25");
    count->SendMsg(nullptr, 6, UIItemDropCntWnd::kOkId);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, 56);
    EXPECT_EQ(mode.Requests()[0].a, 4);
    EXPECT_EQ(mode.Requests()[0].b, 7);
    EXPECT_EQ(mode.m_drag.sourceKind, 0);
    EXPECT_EQ(count->m_show, 0);
}

// Over an item the balloon names it with its amount (and its options when it has them);
// while a replay is played back the mouse shows nothing.
TEST_F(Inventory, TheBalloonOverAnItemNamesItAndAReplayShowsNone)
{
    struct Shown
    {
        std::string text;
        int x, y;
    };
    std::vector<Shown> shown;
    ScopedRestore<CShellHooks> hooks{g_shellHooks, g_shellHooks};
    g_shellHooks.windows.showBalloon = [&shown](int, const std::string& text, uint32_t, uint8_t, int& w, int& h) {
        shown.push_back({text, 0, 0});
        w = 40;
        h = 20;
        return true;
    };
    g_shellHooks.windows.moveBalloon = [&shown](int, int x, int y) {
        if (!shown.empty())
            shown.back().x = x, shown.back().y = y;
        return 1;
    };
    Hold(2, 501, 3, 5);
    ITEM_RECORD optioned = Hold(3, 502, 3, 2);
    optioned.randomOptionCount = 1;
    g_sessionMgr.SetInventoryItem(optioned, false);
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, UIItemWnd::kMsgTab, 2);
    ASSERT_EQ(w->m_itemList.size(), 2u);
    w->OnMouseHover(UIItemBaseWnd::kGridX + 5, UIItemBaseWnd::kGridY + 5);
    w->OnMouseHover(UIItemBaseWnd::kGridX + 32 + 5, UIItemBaseWnd::kGridY + 5);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "m183");
    EXPECT_EQ(shown[1].text, "m2551");
    ScopedRestore<UIReplayHooks> replay{g_uiReplayHooks, g_uiReplayHooks};
    g_uiReplayHooks.isPlaying = [] { return true; };
    w->OnMouseHover(UIItemBaseWnd::kGridX + 5, UIItemBaseWnd::kGridY + 5);
    EXPECT_EQ(shown.size(), 2u) << "no balloon while a replay plays";
}

TEST_F(Inventory, AnItemWhoseMoveIsUnansweredIsNotDraggedAgain)
{
    Hold(2, 501, 3, 5);
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, UIItemWnd::kMsgTab, 2);
    const int x = UIItemBaseWnd::kGridX + 5, y = UIItemBaseWnd::kGridY + 5;
    // The session refreshes the item windows (message 23) after each change.
    g_sessionMgr.MarkMovePending(g_sessionMgr.m_inventory, 2);
    w->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh);
    w->OnLBtnDown(x, y);
    EXPECT_EQ(mode.m_drag.sourceKind, 0) << "the move is unanswered";
    // The server takes two of the stack: the rest can be dragged again.
    g_sessionMgr.RemoveInventoryItem(2, 2);
    w->SendMsg(nullptr, UIItemBaseWnd::kMsgRefresh);
    w->OnLBtnDown(x, y);
    EXPECT_EQ(mode.m_drag.sourceKind, UIItemBaseWnd::SOURCE_INVENTORY);
    EXPECT_EQ(mode.m_drag.count, 3);
}

TEST_F(Inventory, EquipmentAndSwapDropsCompleteAtOnce)
{
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    struct Case
    {
        int kind, msg, b;
    } cases[] = {{2, 20, 0}, {24, 20, 1}, {17, 303, 0}};
    for (const Case& c : cases)
    {
        mode.sent.clear();
        mode.ClearDragState();
        mode.m_drag.sourceKind = c.kind;
        mode.m_drag.itemNumber = 9;
        mode.m_drag.slot = 4;
        UIDragInfo record = DragRecord(w);
        w->OnDrop(60, 30, &record);
        ASSERT_EQ(mode.Requests().size(), 1U) << c.kind;
        EXPECT_EQ(mode.Requests()[0].msg, c.msg);
        EXPECT_EQ(mode.Requests()[0].a, 4);
        EXPECT_EQ(mode.Requests()[0].b, c.b);
        EXPECT_EQ(mode.m_drag.sourceKind, 0);
    }
}

TEST_F(Inventory, NothingIsTakenWhileATradeIsOpen)
{
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    UIManagerFixture::Open(WID_EXCHANGE, 400, 100);
    mode.StartItemDrag(6, Stored(3, 909, 1), 1, -1);
    UIDragInfo record = DragRecord(w);
    w->OnDrop(60, 30, &record);
    EXPECT_TRUE(mode.Requests().empty());
    EXPECT_EQ(mode.m_drag.sourceKind, 0);
}

TEST_F(Inventory, ADoubleClickUsesOrEquipsByKind)
{
    Hold(2, 501, 0, 5);
    ITEM_RECORD sword;
    sword.index = 3;
    sword.SetItemId(1201);
    sword.typeCode = 4;
    sword.count = 1;
    sword.locationBits = 2;
    sword.identified = true;
    g_sessionMgr.AddInventoryItem(sword, false);
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->OnLBtnDblClk(50, 25);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, 27);
    EXPECT_EQ(mode.Requests()[0].a, 2);

    mode.sent.clear();
    w->SendMsg(nullptr, 22, 1);
    w->OnLBtnDblClk(50, 25);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, 19);
    EXPECT_EQ(mode.Requests()[0].a, 3);
    EXPECT_EQ(mode.Requests()[0].b, 2);

    // With Shift held a double click does nothing.
    mode.sent.clear();
    Key(platform::VK_SHIFT, true);
    w->OnLBtnDblClk(50, 25);
    EXPECT_TRUE(mode.Requests().empty());
}

TEST_F(Inventory, AltRightClickMovesOnceUntilTheServerAnswers)
{
    Hold(2, 501, 0, 5);
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    UIManagerFixture::Open(WID_ITEM_STORE, 400, 100);
    mode.m_items.itemMovedFlag = 1;
    Key(platform::VK_MENU, true);
    w->OnRBtnDown(50, 25);
    w->OnRBtnDown(50, 25);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, 55);
    EXPECT_EQ(mode.Requests()[0].a, 2);
    EXPECT_EQ(mode.Requests()[0].b, 5);
    EXPECT_EQ(mode.m_items.itemMovedFlag, 0);
    // The answer sets the flag again.
    mode.m_items.itemMovedFlag = 1;
    w->OnRBtnDown(50, 25);
    EXPECT_EQ(mode.Requests().size(), 2U);
}

TEST_F(Inventory, CtrlRightClickOnAnUnidentifiedEquipmentItemAsksTheServer)
{
    ITEM_RECORD hat;
    hat.index = 7;
    hat.SetItemId(2201);
    hat.typeCode = 5;
    hat.count = 1;
    hat.identified = false;
    g_sessionMgr.AddInventoryItem(hat, false);
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 22, 1);
    Key(platform::VK_CONTROL, true);
    w->OnRBtnDown(50, 25);
    ASSERT_EQ(packets.size(), 1U);
    EXPECT_EQ(packets[0], (std::vector<uint8_t>{0x35, 0x0A, 7, 0}));
}

TEST_F(Inventory, RollingUpKeepsTheHeightAndASavedRecordOpensRolledUp)
{
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 14, 7, 280, 210);
    ASSERT_EQ(w->m_height, 203);
    w->SendMsg(nullptr, 6, UIItemWnd::kMiniId);
    EXPECT_EQ(w->m_height, 17);
    EXPECT_EQ(w->ExpandedHeight(), 203);
    w->OnLBtnDblClk(100, 5); // the title bar rolls it down
    EXPECT_EQ(w->m_height, 203);
    g_windowMgr.DeleteWindow(WID_ITEM);
    g_windowMgr.ProcessInput();

    SaveRecord(40, 40, 17, 235, 2);
    UIItemWnd* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_height, 17);
    EXPECT_EQ(again->CurrentTab(), 2);
    EXPECT_EQ(again->m_x, 40);
    again->SendMsg(nullptr, 6, UIItemWnd::kMiniId);
    EXPECT_EQ(again->m_height, 235);
}

// A saved place within 10 pixels of the screen's edge (a record only holds places fully on
// the screen) brings the window back flush with that edge: the window's own move snaps it.
// At 11 pixels it stays where it was saved. The fixture's screen is 800 x 600.
TEST_F(Inventory, ASavedPlaceNearTheScreenEdgeComesBackFlush)
{
    const struct
    {
        int x, y;
        int expectedX, expectedY;
    } cases[] = {
        {7, 600 - 171 - 9, 0, 600 - 171},
        {800 - 280 - 10, 10, 800 - 280, 0},
        {11, 600 - 171 - 11, 11, 600 - 171 - 11},
    };
    for (const auto& c : cases)
    {
        SaveRecord(c.x, c.y, 171, 171, 0);
        UIItemWnd* w = Open();
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->m_height, 171);
        EXPECT_EQ(w->m_x, c.expectedX) << c.x << "," << c.y;
        EXPECT_EQ(w->m_y, c.expectedY) << c.x << "," << c.y;
        g_windowMgr.DeleteWindow(WID_ITEM);
        g_windowMgr.ProcessInput();
    }
}

// The sell-lock button's plain, hover and pressed pictures follow each switch; a lock
// already on when the bag opens changes only the plain picture.
TEST_F(Inventory, TheSellLockButtonShowsTheLockInItsPictures)
{
    const auto pictures = [](UIItemWnd* w) {
        std::vector<std::string> names;
        for (int which = 0; which < 3; ++which)
        {
            const std::string& full = w->SellLockButton()->m_bitmapNames[static_cast<size_t>(which)];
            const size_t slash = full.find_last_of('\\');
            names.push_back(full.substr(slash == std::string::npos ? 0 : slash + 1));
        }
        return names;
    };
    using Names = std::vector<std::string>;
    const Names off = {"bt_itemDeal_lock_off.bmp", "bt_itemDeal_lock_over.bmp", "bt_itemDeal_lock_press.bmp"};
    const std::vector<uint8_t> picture = fixtures::Bmp24(4, 4, std::vector<uint32_t>(16, 0xFF808080u));
    for (const char* name : {"off", "over", "press", "on", "on_over", "on_press"})
        data.Write(std::string("data/texture/유저인터페이스/inventory/bt_itemdeal_lock_") + name + ".bmp",
                   std::string(picture.begin(), picture.end()));
    CResMgr::GetInstance()->UnloadAll();
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(pictures(w), off);
    w->SendMsg(nullptr, 6, UIItemWnd::kSellLockId);
    EXPECT_EQ(pictures(w), (Names{"bt_itemDeal_lock_on.bmp", "bt_itemDeal_lock_on_over.bmp",
                                  "bt_itemDeal_lock_on_press.bmp"}));
    g_windowMgr.DeleteWindow(WID_ITEM);
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(pictures(w), (Names{"bt_itemdeal_lock_on.bmp", "bt_itemDeal_lock_over.bmp",
                                  "bt_itemDeal_lock_press.bmp"}));
    w->SendMsg(nullptr, 6, UIItemWnd::kSellLockId);
    EXPECT_EQ(g_itemSession.sellLock, 0);
    EXPECT_EQ(pictures(w), off);
    g_windowMgr.DeleteWindow(WID_ITEM);
    CResMgr::GetInstance()->UnloadAll();
}

TEST_F(Inventory, TheSellLockNoticeClosesItselfOnceAndGoesAfterTheFrame)
{
    testsupport::ManualClock clock(5000);
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIItemWnd::kSellLockId);
    EXPECT_EQ(g_itemSession.sellLock, 1);
    ASSERT_NE(w->SellLockNotice(), nullptr);
    EXPECT_EQ(w->SellLockNotice()->m_width, 242);
    w->OnProcess();
    EXPECT_NE(w->SellLockNotice(), nullptr);
    clock.Advance(2001);
    w->OnProcess(); // the notice closes itself from inside its own call
    EXPECT_EQ(w->SellLockNotice(), nullptr);
    w->OnProcess();
    EXPECT_EQ(g_itemSession.sellLock, 1) << "closing the notice leaves the lock on";
    w->SendMsg(nullptr, 6, UIItemWnd::kSellLockId);
    EXPECT_EQ(g_itemSession.sellLock, 0);
}

TEST_F(Inventory, TheSellLockNoticesCloseButtonTakesItOutAtOnceAndFreesItAfterTheClick)
{
    // Clicked through the window manager as the mouse does: the notice leaves the window
    // while its own button's click is still running and is freed at the next frame (the
    // sanitizers of the test build catch a use after free or a notice never freed).
    testsupport::ManualClock clock(5000);
    g_mouse.ClearButtons();
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    for (int round = 0; round < 2; ++round)
    {
        w->SendMsg(nullptr, 6, UIItemWnd::kSellLockId);
        if (round == 1)
            w->SendMsg(nullptr, 6, UIItemWnd::kSellLockId);
        UINoticeMessageBox_LockSellItem* notice = w->SellLockNotice();
        ASSERT_NE(notice, nullptr);
        int x = 0, y = 0;
        notice->GetAbsolutePos(&x, &y);
        x += 229 + 5;
        y += 4 + 5;
        for (const uint32_t message : {platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP})
        {
            g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, x, y);
            g_mouse.OnMessage(message, 0, x, y);
            clock.Advance(10);
            g_mouse.Update();
            g_windowMgr.ProcessInput();
        }
        EXPECT_EQ(w->SellLockNotice(), nullptr) << round;
        EXPECT_EQ(std::count(w->m_children.begin(), w->m_children.end(), notice), 0) << round;
        EXPECT_EQ(g_itemSession.sellLock, 1) << "the lock stays on";
        g_windowMgr.OnProcess();
    }
    g_windowMgr.DeleteWindow(WID_ITEM);
}

TEST_F(Inventory, ClosingClearsTheNewItemMarks)
{
    Hold(2, 501, 0);
    g_sessionMgr.SetInventoryNewFlag(2);
    ASSERT_EQ(g_sessionMgr.GetInventoryItem(2).newFlag, 1);
    ASSERT_NE(Open(), nullptr);
    g_windowMgr.DeleteWindow(WID_ITEM);
    EXPECT_EQ(g_sessionMgr.GetInventoryItem(2).newFlag, 0);
}

// A new item carries the new-item mark in the corner of its cell, under its icon; an item
// the player has seen does not.
TEST_F(Inventory, ANewItemShowsTheNewItemMarkInItsCell)
{
    constexpr uint32_t kMark = 0x20C040;
    const std::vector<uint8_t> mark = fixtures::Bmp24(8, 8, std::vector<uint32_t>(64, 0xFF000000u | kMark));
    data.Write("data/texture/유저인터페이스/basic_interface/new_item.bmp", std::string(mark.begin(), mark.end()));
    CResMgr::GetInstance()->UnloadAll();
    Hold(2, 501, 0);
    Hold(3, 501, 0);
    g_sessionMgr.SetInventoryNewFlag(2);
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->DoDraw(0);
    const int x = UIItemBaseWnd::kGridX + 1, y = UIItemBaseWnd::kGridY + 1;
    EXPECT_EQ(SurfacePixel(*w, x, y), kMark) << "the first cell";
    EXPECT_NE(SurfacePixel(*w, x + 32, y), kMark) << "the second cell";
    g_windowMgr.DeleteWindow(WID_ITEM);
    CResMgr::GetInstance()->UnloadAll();
}

// An item of the equipment-swap set gets the swap mark over its icon: the mark's
// background laid faintly over the icon's 24 x 24 square, the icon still showing through.
TEST_F(Inventory, ASwapSetItemShowsTheFaintSwapMarkOverItsIcon)
{
    constexpr uint32_t kBack = 0x2040E0;
    const std::vector<uint8_t> back = fixtures::Bmp24(32, 32, std::vector<uint32_t>(32 * 32, 0xFF000000u | kBack));
    data.Write("data/texture/유저인터페이스/swap_equipment/bg_change.bmp", std::string(back.begin(), back.end()));
    CResMgr::GetInstance()->UnloadAll();
    Hold(2, 2301, 4);
    UIItemWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, UIItemWnd::kMsgTab, 1);
    ASSERT_EQ(w->m_itemList.size(), 1u);
    const int x = UIItemBaseWnd::kGridX + 4 + 3, y = UIItemBaseWnd::kGridY + 4 + 3;
    const int outside = UIItemBaseWnd::kGridX + 4 + 26;
    w->DoDraw(0);
    const uint32_t before = SurfacePixel(*w, x, y), beforeOutside = SurfacePixel(*w, outside, y);
    g_sessionMgr.m_swapEquipment[0] = g_sessionMgr.GetInventoryItem(2);
    w->Invalidate();
    w->DoDraw(0);
    const uint32_t after = SurfacePixel(*w, x, y);
    for (int shift : {0, 8, 16})
    {
        const int under = static_cast<int>(before >> shift & 0xFF), mark = static_cast<int>(kBack >> shift & 0xFF);
        const int blended = (mark * 0x22 + under * (255 - 0x22)) / 255;
        EXPECT_NEAR(static_cast<int>(after >> shift & 0xFF), blended, 2) << "channel " << shift;
    }
    EXPECT_EQ(SurfacePixel(*w, outside, y), beforeOutside) << "the mark covers 24 x 24 only";
    g_sessionMgr.m_swapEquipment[0] = ITEM_RECORD();
    g_windowMgr.DeleteWindow(WID_ITEM);
    CResMgr::GetInstance()->UnloadAll();
}

class CountDialog : public ItemWindowFixture
{
protected:
    void Drag(int kind, int index, int count, const char* idText = "909")
    {
        mode.ClearDragState();
        mode.m_drag.sourceKind = kind;
        mode.m_drag.itemNumber = index;
        mode.m_drag.count = count;
        mode.m_drag.idText = idText;
    }
};

TEST_F(CountDialog, PurposesCutTheAmountToTheSourceAndTheTarget)
{
    Hold(2, 501, 0, 12);
    Stored(3, 909, 10);
    ProbeWindow* storage = UIManagerFixture::Open(WID_ITEM_STORE, 400, 100);
    ProbeWindow* cart = UIManagerFixture::Open(WID_MERCHANT_ITEM, 400, 300);
    (void)storage;
    (void)cart;
    struct Case
    {
        int purpose, kind, index, dragged, typed, amount;
        bool kept; // the drag still runs after the row (the target would read it)
    } cases[] = {
        {UIItemDropCntWnd::INTO_STORAGE, 1, 2, 12, 25, 12, true},
        {UIItemDropCntWnd::INTO_STORAGE, 1, 2, 12, 0, 1, true},
        {UIItemDropCntWnd::INTO_STORAGE, 1, 2, 12, 5, 5, true},
        {UIItemDropCntWnd::INTO_CART, 6, 3, 10, 25, 10, true},
        {UIItemDropCntWnd::INTO_CART, 6, 3, 10, -4, 1, true},
        {UIItemDropCntWnd::NPC_PURCHASE, 3, -1, 1, 40000, 30000, true},
        {UIItemDropCntWnd::NPC_PURCHASE, 3, -1, 1, 0, 1, false},
        {UIItemDropCntWnd::INTO_INVENTORY, 6, 3, 10, 25, 10, true},
        {UIItemDropCntWnd::INTO_INVENTORY, 6, 3, 10, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        Drag(c.kind, c.index, c.dragged);
        UIItemDropCntWnd::Apply(mode.m_drag, c.purpose, c.typed);
        EXPECT_EQ(mode.m_drag.sourceKind != 0, c.kept) << c.purpose << " typed " << c.typed;
        if (c.kept)
        {
            EXPECT_EQ(mode.m_drag.count, c.amount) << c.purpose << " typed " << c.typed;
        }
    }
}

// Every purpose's row, with each source list holding a different amount of the dragged
// item (index 3, id 909), so a row that reads the wrong list, or none, shows. The player
// types 50 of a drag of 20; a row either cuts the amount and tells its window, or ends
// the drag, or stops with the drag still running and no window told.
TEST_F(CountDialog, EveryPurposeReadsItsSourceAndTellsItsWindow)
{
    using D = UIItemDropCntWnd;
    using B = UIItemBaseWnd;
    ITEM_RECORD item = Hold(3, 909, 3, 7);
    Stored(3, 909, 6);
    auto listed = [&item](CSessionMgr::ItemList& list, int count)
    {
        ITEM_RECORD entry = item;
        entry.count = count;
        list.push_back(entry);
    };
    item.count = 5;
    g_sessionMgr.AddCartItem(item);
    listed(g_sessionMgr.m_npcShopItems, 11);
    listed(g_sessionMgr.m_buyList, 10);
    listed(g_sessionMgr.m_sellList, 9);
    listed(g_sessionMgr.m_shopPurchaseList, 8);
    listed(g_sessionMgr.m_mirrorItems, 4);
    listed(g_sessionMgr.m_shopMakeItems, 3);
    BarterMarketItem offer;
    offer.itemIdText = "909";
    offer.count = 12;
    offer.index = 3;
    g_barterMarketItemMgr.AddItem(offer);
    offer.count = 2;
    g_barterMarketItemMgr.AddToCart(offer); // 10 in the market, 2 in the cart
    ExpandedBarterMarketItem wider;
    wider.itemIdText = "909";
    wider.count = 13;
    wider.index = 3;
    g_expandedBarterMarketItemMgr.AddItem(wider);
    wider.count = 4;
    g_expandedBarterMarketItemMgr.AddToCart(wider); // 9 in the market, 4 in the cart

    std::map<int, ProbeWindow*> probes;
    for (int id : {WID_ITEM_PURCHASE,
                   WID_ITEM_SELL,
                   WID_ITEM_SHOP,
                   WID_EXCHANGE,
                   WID_ITEM,
                   WID_ITEM_STORE,
                   WID_MERCHANT_ITEM,
                   WID_MERCHANT_SHOP_MAKE,
                   WID_MERCHANT_MIRROR_ITEM,
                   WID_MERCHANT_ITEM_SHOP,
                   WID_MERCHANT_ITEM_PURCHASE,
                   WID_RODEX_COMPOSE,
                   WID_ITEM_SHOP2,
                   WID_ITEM_SELL2,
                   WID_BUYING_STORE_ITEM_SELL,
                   WID_BUYING_STORE_MIRROR_SELL_LIST,
                   WID_CASH_SHOP,
                   WID_PARA_ITEM_PURCHASE,
                   WID_PARA_ITEM_SHOP,
                   WID_BARTERMARKET,
                   WID_BARTER_ITEM_PURCHASE,
                   WID_EXPANDED_BARTERMARKET,
                   WID_EXPANDED_BARTER_ITEM_PURCHASE})
        probes[id] = UIManagerFixture::Open(id, 0, 0);

    constexpr int kEnds = -1, kStops = -2;
    struct Case
    {
        int purpose, kind;
        int amount; // the drag's amount afterwards, or kEnds (the drag ended) or kStops
        int window; // the window told with message 38, 0 for none
        intptr_t flag;
    } cases[] = {
        {D::DROP_ON_GROUND, B::SOURCE_INVENTORY, kEnds, 0, 0}, // above the stack
        {D::NPC_PURCHASE, B::SOURCE_SHOP_LIST, 50, WID_ITEM_PURCHASE, 0},
        {D::NPC_SELL, B::SOURCE_INVENTORY, 11, WID_ITEM_SELL, 0},
        {D::NPC_SHOP, B::SOURCE_SHOP_PURCHASE, 10, WID_ITEM_SHOP, 0},
        {D::NPC_SHOP_FROM_SELL, B::SOURCE_SHOP_SELL, 9, WID_ITEM_SHOP, 1},
        {D::TRADE, B::SOURCE_INVENTORY, 7, WID_EXCHANGE, 0},
        {D::INTO_INVENTORY, B::SOURCE_STORAGE, 6, WID_ITEM, 0},
        {D::INTO_INVENTORY, B::SOURCE_MAIL_ATTACHMENT, 20, WID_ITEM, 0},
        {D::INTO_INVENTORY, B::SOURCE_CART, kStops, 0, 0}, // the vending set-up is open
        {D::INTO_STORAGE, B::SOURCE_CART, 5, WID_ITEM_STORE, 0},
        {D::INTO_STORAGE, B::SOURCE_INVENTORY, 7, WID_ITEM_STORE, 0},
        {D::INTO_STORAGE, B::SOURCE_SKILL, kStops, 0, 0},
        {D::INTO_CART, B::SOURCE_INVENTORY, 7, WID_MERCHANT_ITEM, 0},
        {D::INTO_CART, B::SOURCE_STORAGE, 6, WID_MERCHANT_ITEM, 0},
        {D::VENDING_SETUP, B::SOURCE_VENDING_MIRROR, 4, WID_MERCHANT_SHOP_MAKE, 0},
        {D::VENDING_SETUP, B::SOURCE_BUYING_SELL_MIRROR, kStops, 0, 0},
        {D::VENDING_MIRROR, B::SOURCE_VENDING_SETUP, 3, WID_MERCHANT_MIRROR_ITEM, 0},
        {D::VENDING_MIRROR, B::SOURCE_BUYING_SELL_LIST, kStops, 0, 0},
        {D::OTHER_VENDING_SHOP, B::SOURCE_VENDING_PURCHASE, 8, WID_MERCHANT_ITEM_SHOP, 0},
        {D::OTHER_VENDING_SHOP, B::SOURCE_OTHER_SHOP, kStops, 0, 0},
        {D::VENDING_PURCHASE, B::SOURCE_OTHER_SHOP, 50, WID_MERCHANT_ITEM_PURCHASE, 0},
        {D::MAIL_ATTACHMENT, B::SOURCE_INVENTORY, 7, WID_RODEX_COMPOSE, 0},
        {D::NOTHING, B::SOURCE_INVENTORY, 20, 0, 0},
        {D::NPC_SHOP2_FROM_SELL, B::SOURCE_SHOP_SELL, 9, WID_ITEM_SHOP2, 1},
        {D::NPC_SELL2, B::SOURCE_INVENTORY, 11, WID_ITEM_SELL2, 0},
        {D::BUYING_STORE_SELL, B::SOURCE_BUYING_SELL_MIRROR, 4, WID_BUYING_STORE_ITEM_SELL, 0},
        {D::BUYING_STORE_SELL, B::SOURCE_BUYING_SELL_LIST, kStops, 0, 0},
        {D::BUYING_STORE_MIRROR, B::SOURCE_BUYING_SELL_LIST, 8, WID_BUYING_STORE_MIRROR_SELL_LIST, 0},
        {D::BUYING_STORE_MIRROR, B::SOURCE_BUYING_SELL_MIRROR, kStops, 0, 0},
        {D::CASH_SHOP, B::SOURCE_SHOP_LIST, 50, WID_CASH_SHOP, 0},
        {D::CASH_SHOP2, B::SOURCE_SHOP_LIST, 20, WID_CASH_SHOP, 0},
        {D::PARA_SHOP_PURCHASE, B::SOURCE_SHOP_LIST, 50, WID_PARA_ITEM_PURCHASE, 50},
        {D::PARA_SHOP_TAKE_BACK, B::SOURCE_SHOP_PURCHASE, 10, WID_PARA_ITEM_SHOP, 0},
        {D::BARTER_TAKE_BACK, B::SOURCE_BARTER_PURCHASE, 2, WID_BARTERMARKET, 0},
        {D::BARTER_ADD, B::SOURCE_BARTER, 10, WID_BARTER_ITEM_PURCHASE, 50},
        {D::EXPANDED_BARTER_TAKE_BACK, B::SOURCE_BARTER_PURCHASE, 4, WID_EXPANDED_BARTERMARKET, 0},
        {D::EXPANDED_BARTER_ADD, B::SOURCE_BARTER, 9, WID_EXPANDED_BARTER_ITEM_PURCHASE, 50},
    };
    std::set<int> seen;
    for (const Case& c : cases)
    {
        seen.insert(c.purpose);
        for (auto& [id, probe] : probes)
            probe->messages.clear();
        Drag(c.kind, 3, 20);
        mode.m_drag.listEntryValue = 3;
        D::Apply(mode.m_drag, c.purpose, 50);
        const std::string where = "purpose " + std::to_string(c.purpose) + " kind " + std::to_string(c.kind);
        EXPECT_EQ(mode.m_drag.sourceKind == 0, c.amount == kEnds) << where;
        EXPECT_EQ(mode.m_drag.count, c.amount >= 0 ? c.amount : c.amount == kStops ? 20 : 0) << where;
        for (auto& [id, probe] : probes)
        {
            const bool told =
                std::any_of(probe->messages.begin(), probe->messages.end(),
                            [&c](const ProbeWindow::Message& m) { return m.msg == 38 && m.a == c.flag; });
            EXPECT_EQ(told, id == c.window) << where << " window " << id;
        }
    }
    EXPECT_EQ(seen.size(), 27U); // purposes 0 to 26
    g_barterMarketItemMgr.Clear();
    g_expandedBarterMarketItemMgr.Clear();
    g_sessionMgr.m_shopPurchaseList.clear();
    g_sessionMgr.m_mirrorItems.clear();
    g_sessionMgr.m_shopMakeItems.clear();
}

TEST_F(CountDialog, ABarterAmountAboveTheMostBringsUpTheChatWithTheRefusal)
{
    ProbeWindow* chat = UIManagerFixture::Open(WID_NEW_CHAT, 0, 0);
    ProbeWindow* market = UIManagerFixture::Open(WID_BARTER_ITEM_PURCHASE, 0, 0);
    BarterMarketItem offer;
    offer.itemIdText = "909";
    offer.count = 12;
    offer.index = 3;
    g_barterMarketItemMgr.AddItem(offer);
    for (int typed : {30001, 30000})
    {
        chat->SetShow(0);
        market->messages.clear();
        Drag(UIItemBaseWnd::SOURCE_BARTER, 3, 5);
        mode.m_drag.listEntryValue = 3;
        UIItemDropCntWnd::Apply(mode.m_drag, UIItemDropCntWnd::BARTER_ADD, typed);
        const bool refused = typed > UIItemDropCntWnd::kPurchaseCap;
        EXPECT_EQ(chat->m_show, refused ? 1 : 0) << typed;
        EXPECT_EQ(market->messages.empty(), refused) << typed;
    }
    g_barterMarketItemMgr.Clear();
}

TEST_F(CountDialog, ABarterEntryWithAStockOfNoneLeavesTheDraggedAmountAsItWas)
{
    // Stock 12 cuts the typed 50 to 12, no limit (-1) lets 50 through, and a stock of 0
    // cuts nothing: the cart takes the 5 that were dragged. The cart window is told with
    // the typed amount; an amount below 1 ends the drag whatever the stock.
    struct Case
    {
        int purpose;
        int stock;
        int typed;
        int amount; // -1: the cart is not told
        int window;
    } cases[] = {
        {UIItemDropCntWnd::BARTER_ADD, 12, 50, 12, WID_BARTER_ITEM_PURCHASE},
        {UIItemDropCntWnd::BARTER_ADD, -1, 50, 50, WID_BARTER_ITEM_PURCHASE},
        {UIItemDropCntWnd::BARTER_ADD, 0, 50, 5, WID_BARTER_ITEM_PURCHASE},
        {UIItemDropCntWnd::BARTER_ADD, 0, 0, -1, WID_BARTER_ITEM_PURCHASE},
        {UIItemDropCntWnd::BARTER_ADD, 12, 0, -1, WID_BARTER_ITEM_PURCHASE},
        {UIItemDropCntWnd::EXPANDED_BARTER_ADD, 12, 50, 12, WID_EXPANDED_BARTER_ITEM_PURCHASE},
        {UIItemDropCntWnd::EXPANDED_BARTER_ADD, -1, 50, 50, WID_EXPANDED_BARTER_ITEM_PURCHASE},
        {UIItemDropCntWnd::EXPANDED_BARTER_ADD, 0, 50, 5, WID_EXPANDED_BARTER_ITEM_PURCHASE},
        {UIItemDropCntWnd::EXPANDED_BARTER_ADD, 0, 0, -1, WID_EXPANDED_BARTER_ITEM_PURCHASE},
    };
    std::map<int, ProbeWindow*> carts;
    for (int id : {WID_BARTER_ITEM_PURCHASE, WID_EXPANDED_BARTER_ITEM_PURCHASE})
        carts[id] = UIManagerFixture::Open(id, 0, 0);
    for (const Case& c : cases)
    {
        const std::string where = std::to_string(c.purpose) + " stock " + std::to_string(c.stock) + " typed " +
                                  std::to_string(c.typed);
        g_barterMarketItemMgr.Clear();
        g_expandedBarterMarketItemMgr.Clear();
        BarterMarketItem offer;
        offer.itemIdText = "909";
        offer.count = c.stock;
        offer.index = 3;
        g_barterMarketItemMgr.AddItem(offer);
        ExpandedBarterMarketItem wider;
        wider.itemIdText = "909";
        wider.count = c.stock;
        wider.index = 3;
        g_expandedBarterMarketItemMgr.AddItem(wider);
        ProbeWindow* cart = carts[c.window];
        cart->messages.clear();
        Drag(UIItemBaseWnd::SOURCE_BARTER, 3, 5);
        mode.m_drag.listEntryValue = 3;
        UIItemDropCntWnd::Apply(mode.m_drag, c.purpose, c.typed);
        const bool told = std::any_of(cart->messages.begin(), cart->messages.end(), [&c](const ProbeWindow::Message& m) {
            return m.msg == 38 && m.a == c.typed;
        });
        EXPECT_EQ(told, c.amount >= 0) << where;
        if (c.amount >= 0)
            EXPECT_EQ(mode.m_drag.count, c.amount) << where;
    }
    g_barterMarketItemMgr.Clear();
    g_expandedBarterMarketItemMgr.Clear();
}

TEST_F(CountDialog, ItemsBackFromTheCartWaitWhileTheVendingSetUpIsOpen)
{
    // The cart holds nothing of index 4 any more: the inventory is still not told while
    // the vending set-up is open, and is told once it is closed.
    ProbeWindow* inventory = UIManagerFixture::Open(WID_ITEM, 0, 0);
    for (const bool setUpOpen : {true, false})
    {
        ProbeWindow* setUp = setUpOpen ? UIManagerFixture::Open(WID_MERCHANT_SHOP_MAKE, 0, 0) : nullptr;
        inventory->messages.clear();
        Drag(UIItemBaseWnd::SOURCE_CART, 4, 6);
        UIItemDropCntWnd::Apply(mode.m_drag, UIItemDropCntWnd::INTO_INVENTORY, 3);
        const bool told = std::any_of(inventory->messages.begin(), inventory->messages.end(),
                                      [](const ProbeWindow::Message& m) { return m.msg == 38; });
        EXPECT_EQ(told, !setUpOpen) << setUpOpen;
        if (setUp)
            g_windowMgr.DeleteWindow(WID_MERCHANT_SHOP_MAKE);
    }
}

TEST_F(CountDialog, AGroundDropAboveTheStackSendsNothing)
{
    Hold(2, 501, 0, 12);
    for (int typed : {13, 0, 12})
    {
        mode.sent.clear();
        Drag(1, 2, 12);
        UIItemDropCntWnd::Apply(mode.m_drag, UIItemDropCntWnd::DROP_ON_GROUND, typed);
        if (typed == 12)
        {
            ASSERT_EQ(mode.Requests().size(), 1U);
            EXPECT_EQ(mode.Requests()[0].msg, 21);
            EXPECT_EQ(mode.Requests()[0].a, 12);
        }
        else
            EXPECT_TRUE(mode.Requests().empty()) << typed;
    }
}

TEST_F(CountDialog, AnEmptyFieldConfirmsNothing)
{
    Hold(2, 501, 0, 12);
    mode.StartItemDrag(1, g_sessionMgr.GetInventoryItem(2), 12, -1);
    auto* count = dynamic_cast<UIItemDropCntWnd*>(g_windowMgr.MakeWindow(WID_ITEM_DROP_CNT));
    ASSERT_NE(count, nullptr);
    count->SendMsg(nullptr, 13, UIItemDropCntWnd::DROP_ON_GROUND);
    count->AmountEdit()->SetText("");
    count->SendMsg(nullptr, 6, UIItemDropCntWnd::kOkId);
    EXPECT_TRUE(mode.Requests().empty());
    EXPECT_EQ(mode.m_drag.sourceKind, 1);
}

class Cart : public Inventory
{
protected:
    UIMerchantItemWnd* OpenCart()
    {
        return dynamic_cast<UIMerchantItemWnd*>(g_windowMgr.MakeWindow(WID_MERCHANT_ITEM));
    }
    static ITEM_RECORD Carried(int index, int itemId, int count)
    {
        ITEM_RECORD item;
        item.index = index;
        item.SetItemId(itemId);
        item.typeCode = 3;
        item.count = count;
        item.identified = true;
        g_sessionMgr.AddCartItem(item);
        return item;
    }
};

TEST_F(Cart, OnlyAMapWithPropertyFortyHasACartAndAnyOtherSaysSo)
{
    CMapPropertyMgr::CreateInstance();
    CMapPropertyMgr::GetInstance()->SetProperty(7, 40, 1);
    int mapType = 3;
    g_uiManagerHooks.currentMapType = [&mapType] { return mapType; };
    std::vector<std::string> lines;
    g_uiManagerHooks.printChatLine = [&lines](const char* text, uint32_t) { lines.emplace_back(text); };
    UIWindow* chat = g_windowMgr.MakeWindow(WID_NEW_CHAT);
    ASSERT_NE(chat, nullptr);
    chat->SetShow(0);
    EXPECT_EQ(OpenCart(), nullptr);
    EXPECT_EQ(lines, std::vector<std::string>{MsgStr(2380)});
    // The refusal brings the hidden chat window up to show its line.
    EXPECT_EQ(chat->m_show, 1);
    mapType = 7;
    EXPECT_NE(OpenCart(), nullptr);
    EXPECT_EQ(lines.size(), 1u);
    CMapPropertyMgr::DestroyInstance();
}

TEST_F(Cart, TheGripSnapsTheCartToItsSizes)
{
    UIMerchantItemWnd* cart = OpenCart();
    ASSERT_NE(cart, nullptr);
    struct Case
    {
        int w, h, width, height, columns, rows;
    } cases[] = {
        {248, 121, 248, 120, 6, 2},
        {249, 215, 280, 184, 7, 4},
        {500, 500, 312, 216, 8, 5},
        {100, 50, 248, 120, 6, 2},
    };
    for (const Case& c : cases)
    {
        cart->SendMsg(nullptr, 14, 7, c.w, c.h);
        EXPECT_EQ(cart->m_width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(cart->m_height, c.height) << c.w << "x" << c.h;
        EXPECT_EQ(cart->m_columns, c.columns);
        EXPECT_EQ(cart->m_visibleRows, c.rows);
    }
}

TEST_F(Cart, TakesInventoryAndStorageItemsAndAsksTheCountOfAStack)
{
    const ITEM_RECORD one = Hold(2, 501, 0, 1);
    const ITEM_RECORD stack = Hold(3, 909, 3, 9);
    UIMerchantItemWnd* cart = OpenCart();
    ASSERT_NE(cart, nullptr);
    mode.StartItemDrag(1, one, 1, -1);
    UIDragInfo record = DragRecord(cart);
    cart->OnDrop(60, 30, &record);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, 76);
    EXPECT_EQ(mode.Requests()[0].a, 2);
    EXPECT_EQ(mode.Requests()[0].b, 1);

    mode.sent.clear();
    mode.StartItemDrag(1, stack, 9, -1);
    record = DragRecord(cart);
    cart->OnDrop(60, 30, &record);
    auto* count = dynamic_cast<UIItemDropCntWnd*>(g_windowMgr.GetWindow(WID_ITEM_DROP_CNT));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->Purpose(), UIItemDropCntWnd::INTO_CART);
    count->AmountEdit()->SetText("4");
    count->SendMsg(nullptr, 6, UIItemDropCntWnd::kOkId);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, 76);
    EXPECT_EQ(mode.Requests()[0].a, 3);
    EXPECT_EQ(mode.Requests()[0].b, 4);

    // A drag of another kind is refused.
    mode.sent.clear();
    mode.ClearDragState();
    mode.m_drag.sourceKind = 3;
    mode.m_drag.count = 1;
    record = DragRecord(cart);
    cart->OnDrop(60, 30, &record);
    EXPECT_TRUE(mode.Requests().empty());
    EXPECT_EQ(mode.m_drag.sourceKind, 0);
}

TEST_F(Cart, AltRightClickGoesToTheStorageOrTheInventoryOnceUntilAnswered)
{
    Carried(4, 909, 6);
    UIMerchantItemWnd* cart = OpenCart();
    ASSERT_NE(cart, nullptr);
    ASSERT_EQ(cart->m_itemList.size(), 1U);
    Key(platform::VK_MENU, true);
    mode.m_items.itemMovedFlag = 1;
    UIManagerFixture::Open(WID_ITEM_STORE, 400, 100);
    cart->OnRBtnDown(50, 25);
    cart->OnRBtnDown(50, 25);
    ASSERT_EQ(mode.Requests().size(), 1U);
    EXPECT_EQ(mode.Requests()[0].msg, 79);
    EXPECT_EQ(mode.Requests()[0].a, 4);
    EXPECT_EQ(mode.Requests()[0].b, 6);
    // While the vending set-up is open nothing moves, and no drag starts.
    mode.sent.clear();
    mode.m_items.itemMovedFlag = 1;
    UIManagerFixture::Open(WID_MERCHANT_SHOP_MAKE, 400, 300);
    cart->OnRBtnDown(50, 25);
    EXPECT_TRUE(mode.Requests().empty());
    Key(platform::VK_MENU, false);
    cart->OnLBtnDown(50, 25);
    EXPECT_EQ(mode.m_drag.sourceKind, 0);
}

TEST_F(Cart, AnItemWhoseMoveIsUnansweredStartsNoDragUntilTheServerTakesIt)
{
    Carried(4, 909, 6);
    UIMerchantItemWnd* cart = OpenCart();
    ASSERT_NE(cart, nullptr);
    // The game mode's own handling of a move out of the cart marks the entry.
    mode.CGameMode::SendMsg(77, 4, 2, 0, 0);
    cart->OnLBtnDown(50, 25);
    EXPECT_EQ(mode.m_drag.sourceKind, 0);
    ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(mode, PacketReader(PacketWriter(0x0125).U16(4).U32(2).Done())));
    cart->OnLBtnDown(50, 25);
    EXPECT_EQ(mode.m_drag.sourceKind, UIItemBaseWnd::SOURCE_CART);
    EXPECT_EQ(mode.m_drag.count, 4);
}

TEST_F(Cart, TheTitleIsALabelWithItsShadow)
{
    UIMerchantItemWnd* cart = OpenCart();
    ASSERT_NE(cart, nullptr);
    const UIStaticText* title = nullptr;
    for (UIWindow* child : cart->m_children)
        if (auto* label = dynamic_cast<UIStaticText*>(child); label && child->m_x == 16 && child->m_y == 2)
            title = label;
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_fullText, MsgStr(UIMerchantItemWnd::kTitleMsg));
    EXPECT_EQ(title->m_shadow, 1);
    EXPECT_EQ(title->m_width, 90);
}

// The server's cart status is what the count line shows, each number in red once it has
// reached its own maximum and in dark grey below it, the maximum beside it in black.
TEST_F(Cart, TheCountLineShowsTheServersStatusEachNumberByItsOwnMaximum)
{
    UIMerchantItemWnd* cart = OpenCart();
    ASSERT_NE(cart, nullptr);
    const auto shown = [&] {
        text.draws.clear();
        cart->OnDraw();
        std::vector<std::pair<std::string, uint32_t>> out;
        for (const auto& d : text.draws)
            if (d.y == cart->m_height - 19)
                out.emplace_back(d.text, d.colour);
        return out;
    };
    const struct
    {
        uint16_t count, maxCount;
        uint32_t weight, maxWeight;
        std::vector<std::pair<std::string, uint32_t>> line;
    } cases[] = {
        {3, 100, 1234, 80000, {{"3", 0x232323}, {"/100", 0}, {"123", 0x232323}, {"/8000", 0}}},
        {100, 100, 1234, 80000, {{"100", 0x0000FF}, {"/100", 0}, {"123", 0x232323}, {"/8000", 0}}},
        {3, 100, 80000, 80000, {{"3", 0x232323}, {"/100", 0}, {"8000", 0x0000FF}, {"/8000", 0}}},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(CPacketDispatch::Instance().Dispatch(
            mode, PacketReader(PacketWriter(0x0121).U16(c.count).U16(c.maxCount).U32(c.weight).U32(c.maxWeight).Done())));
        EXPECT_EQ(shown(), c.line) << c.count << " " << c.weight;
    }
}

} // namespace
