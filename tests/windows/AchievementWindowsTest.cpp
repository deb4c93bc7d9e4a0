// The achievement book and its tracing overlay without a display: the category column's
// hit test, the list's order and filter, the book's tab changes and jumps, the detail
// page's lines, rewards and claim request, the gauges and the overlay's two passes.
#include "windows/achievements/AchievementWindows.h"
#include "app/net/PacketReader.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UINoneVisibleButton.h"
#include "controls/buttons/UIRadioBtn.h"
#include "controls/buttons/UITextButton.h"
#include "controls/pictures/UIAchTV.h"
#include "data/SAchievementSummary.h"
#include "data/achievement/CAchievementMgr.h"
#include "game/handlers/ContentPackets.h"
#include "platform/text/CodePage.h"
#include "session/CSessionHost.h"
#include "session/CSessionMgr.h"
#include "tests/support/AchievementFixture.h"
#include "tests/support/CAchievementMgrAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "tests/windows/UIWindowPacketsAccess.h"
#include "ui/UIRectInfo.h"
#include "windows/achievements/AchievementBook.h"
#include "windows/achievements/UIAchListWnd.h"
#include "windows/achievements/UIAchScrollBar.h"
#include "windows/achievements/UIAchSummaryWnd.h"
#include "windows/achievements/UIAchTab.h"
#include "windows/achievements/UIAchTracingWnd.h"
#include "windows/achievements/UIAchUpperWnd.h"
#include "windows/achievements/UIAchViewWnd.h"
#include "windows/achievements/UIAchievementWnd.h"
#include "windows/achievements/UICustomGageBar.h"
#include "windows/achievements/UIToolTipBitmapWnd.h"
#include "windows/common/UIWindowPackets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace
{

// General: 101 (counted, item reward, links 102), 102 (checked, title reward), 103 (no
// reward) under "character", 104 under "actions". Adventure: 201-210 over its six subs.
// Combat files 301 under both of its subs.
const char* const kAchievementScript = R"(
InsertAchieveInfo(101, 'Hunter', 'Hunt and gather.', 'Hunt ten and gather five.', 10)
InsertAchieveResource(101, 'Hunt', 10, 0)
InsertAchieveResource(101, 'Gather', 5, 102)
InsertAchieveRewardItem(101, 501)
InsertAchieveUIType(101, 1, 'hunt')
InsertAchieveInfo(102, 'Visitor', 'Visit a town.', 'Visit one town.', 5)
InsertAchieveResource(102, 'Visit', 1, 0)
InsertAchieveRewardTitle(102, 7)
InsertAchieveUIType(102, 0, 'visit')
InsertAchieveInfo(103, 'Walker', 'Walk.', 'Walk a little.', 3)
InsertAchieveInfo(104, 'Sitter', 'Sit.', 'Sit down.', 3)
SetAchieveIDByTab(101, 1, 0)
SetAchieveIDByTab(102, 1, 0)
SetAchieveIDByTab(103, 1, 0)
SetAchieveIDByTab(104, 1, 1)
InsertAchieveInfo(201, 'A1', 's', 'd', 1)
InsertAchieveInfo(202, 'A2', 's', 'd', 1)
InsertAchieveInfo(203, 'A3', 's', 'd', 1)
InsertAchieveInfo(204, 'A4', 's', 'd', 1)
InsertAchieveInfo(205, 'A5', 's', 'd', 1)
InsertAchieveInfo(206, 'A6', 's', 'd', 1)
InsertAchieveInfo(207, 'A7', 's', 'd', 1)
InsertAchieveInfo(208, 'A8', 's', 'd', 1)
InsertAchieveInfo(209, 'A9', 's', 'd', 1)
InsertAchieveInfo(210, 'A10', 's', 'd', 1)
SetAchieveIDByTab(201, 2, 0)
SetAchieveIDByTab(202, 2, 0)
SetAchieveIDByTab(203, 2, 1)
SetAchieveIDByTab(204, 2, 2)
SetAchieveIDByTab(205, 2, 3)
SetAchieveIDByTab(206, 2, 4)
SetAchieveIDByTab(207, 2, 5)
SetAchieveIDByTab(208, 2, 5)
SetAchieveIDByTab(209, 2, 5)
SetAchieveIDByTab(210, 2, 5)
InsertAchieveInfo(301, 'Twice', 's', 'd', 1)
SetAchieveIDByTab(301, 3, 0)
SetAchieveIDByTab(301, 3, 1)
function main() return true, "good" end
)";

CSessionMgr::ACHIEVE_RECORD Rec(int id, int completed, int time, int rewarded = 0,
                                std::array<int, 10> counters = {})
{
    CSessionMgr::ACHIEVE_RECORD r;
    r.id = id;
    r.completed = static_cast<uint8_t>(completed);
    r.completedTime = time;
    r.rewarded = static_cast<uint8_t>(rewarded);
    r.objectives = counters;
    return r;
}

// The session host's part the tracing list needs: each definition's name and conditions.
class TracingHost : public CSessionHost
{
public:
    bool GetAchieveInfo(int id, AchieveInfo* out) override
    {
        ACHIEVE_INFO info;
        if (!g_achievementMgr || !g_achievementMgr->GetAchieveInfo(id, info))
            return false;
        out->name = info.title;
        out->objectives.clear();
        for (const ACHIEVE_RESOURCE& r : info.resources)
            out->objectives.push_back({r.name, r.value1, info.uiType});
        return true;
    }
    void CloseWindow(int id) override { g_windowMgr.DeleteWindow(id); }
};

class AchievementBookTest : public ItemWindowFixture
{
protected:
    AchievementBookTest()
    {
        LoadNumberedMessages(data);
        AchievementWindows::RegisterWindowClasses();
        auto* mgr = new CAchievementMgr;
        EXPECT_EQ(TestAccess<CAchievementMgr>::LoadScript(*mgr, kAchievementScript), "");
        g_achievementMgr = mgr;
        ClearSession();
        g_sessionMgr.SetHost(&host);
        TestAccess<UIWindowPackets>::SetSink([this](const std::vector<uint8_t>& p) { sent.push_back(p); });
    }
    ~AchievementBookTest() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(AchievementWindows::RegisterWindowClasses);
        CAchievementMgr::DestroyInstance();
        ClearSession();
        g_sessionMgr.SetHost(nullptr);
        g_achievementSummary = SAchievementSummary();
    }
    static void ClearSession()
    {
        g_sessionMgr.m_achievements.clear();
        g_sessionMgr.m_tracingAchievements.clear();
    }
    UIAchievementWnd* Book()
    {
        return dynamic_cast<UIAchievementWnd*>(g_windowMgr.MakeWindow(WID_ACHIEVEMENT));
    }

    ScopedDataFolder data;
    TracingHost host;
    std::vector<std::vector<uint8_t>> sent;
};

} // namespace

TEST_F(AchievementBookTest, AFreshBookShowsTheOverviewWithTheFixedCategories)
{
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->m_width, 750);
    EXPECT_EQ(book->m_height, 468);
    EXPECT_EQ(book->m_summary->m_show, 1);
    EXPECT_EQ(book->m_list->m_show, 0);
    EXPECT_EQ(book->m_view->m_show, 0);
    EXPECT_EQ(book->m_upper->m_label, MsgStr(2679));
    EXPECT_TRUE(book->m_upper->IsOverview());
    EXPECT_EQ(book->m_upper->m_filterButtons[0]->m_show, 0);
    EXPECT_EQ(book->m_tabs->m_names.size(), 7u);
    EXPECT_EQ(book->m_tabs->GetTabName(2, 5), MsgStr(2667));
    EXPECT_EQ(book->m_tabs->GetTabName(6, -1), MsgStr(2678));
    // Seven tops and sixteen subs, whatever is unfolded.
    EXPECT_EQ(book->m_tabs->m_height, 7 * 40 + 16 * 26 + 1);
}

TEST_F(AchievementBookTest, TheCategoryColumnHitsRowsAroundTheUnfoldedSubs)
{
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    UIAchTab* tabs = book->m_tabs;
    struct Case
    {
        int selTop, firstSub, x, y;
        bool hit;
        int top, sub;
    };
    const Case cases[] = {
        {0, 0, 5, 0, true, 0, -1},
        {0, 0, 5, 40, true, 1, -1},
        {0, 0, 102, 279, true, 6, -1},
        {0, 0, 5, 280, false, 0, -1},
        {0, 0, -1, 5, false, 0, -1},
        {0, 0, 103, 5, false, 0, -1},
        // "Adventure" unfolds three of its six subs from y 120 on.
        {2, 0, 5, 119, true, 2, -1},
        {2, 0, 5, 120, true, 2, 0},
        {2, 0, 5, 146, true, 2, 1},
        {2, 0, 5, 197, true, 2, 2},
        {2, 0, 5, 198, true, 3, -1},
        {2, 0, 5, 357, true, 6, -1},
        // Below the last top row lies no category.
        {2, 0, 5, 358, false, 0, -1},
        {2, 0, 5, 700, false, 0, -1},
        {2, 3, 5, 120, true, 2, 3},
        {2, 3, 5, 197, true, 2, 5},
        // A top category with fewer subs than three unfolds only them.
        {3, 0, 5, 190, true, 3, 1},
        {3, 0, 5, 212, true, 4, -1},
    };
    for (const Case& c : cases)
    {
        tabs->SetSelection(c.selTop, -1);
        tabs->m_firstSub = c.firstSub;
        const UIAchTab::Hit hit = tabs->HitTestRow(c.x, c.y);
        EXPECT_EQ(hit.hit, c.hit) << c.selTop << " " << c.x << "," << c.y;
        if (c.hit && hit.hit)
        {
            EXPECT_EQ(hit.top, c.top) << c.selTop << " " << c.x << "," << c.y;
            EXPECT_EQ(hit.sub, c.sub) << c.selTop << " " << c.x << "," << c.y;
        }
    }
}

TEST_F(AchievementBookTest, ClicksOnTheColumnSelectTabsAndTheWheelKeepsTheSubsInRange)
{
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    UIAchTab* tabs = book->m_tabs;
    tabs->OnLBtnDown(5, 85);
    tabs->OnLBtnUp(5, 85);
    EXPECT_EQ(book->m_currentGroup, 2);
    EXPECT_EQ(book->m_currentSub, -1);
    EXPECT_EQ(book->m_upper->m_label, MsgStr(2661));
    EXPECT_TRUE(tabs->m_scrollable);
    EXPECT_EQ(tabs->m_scrollBar->m_maxPos, 3);
    EXPECT_EQ(tabs->m_scrollBar->m_y, 120);
    for (int i = 0; i < 5; ++i)
        tabs->OnWheel(-120);
    EXPECT_EQ(tabs->m_firstSub, 3);
    tabs->OnWheel(120);
    EXPECT_EQ(tabs->m_firstSub, 2);
    EXPECT_EQ(tabs->SendMsg(nullptr, 9), -2);
    EXPECT_EQ(tabs->m_firstSub, 0);
    // The whole of "Adventure" is listed together.
    EXPECT_EQ(book->m_list->m_ids.size(), 10u);
    // A click below the last top row changes nothing.
    tabs->OnLBtnDown(5, 700);
    EXPECT_EQ(book->m_currentGroup, 2);
    // A top category without subs hides the bar's drawing.
    tabs->OnLBtnDown(5, 6 * 40 + 78 + 5);
    EXPECT_EQ(book->m_currentGroup, 6);
    EXPECT_FALSE(tabs->m_scrollable);
    EXPECT_EQ(tabs->m_scrollBar->m_maxPos, 0);
    EXPECT_EQ(tabs->m_firstSub, 0);
}

TEST_F(AchievementBookTest, TheColumnDrawsTheUnfoldedSubsUnderTheirTopRow)
{
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    UIAchTab* tabs = book->m_tabs;
    const auto drawn = [this, tabs](int msg) {
        text.draws.clear();
        tabs->OnDraw();
        for (const TextDraw& d : text.draws)
            if (d.text == MsgStr(msg))
                return d;
        return TextDraw{-1, -1, "", 0, 0, false, 1};
    };
    // "Adventure" selected: its first three subs under it, the rows below 78 pixels lower.
    tabs->OnLBtnDown(5, 85);
    tabs->OnLBtnUp(5, 85);
    tabs->OnMouseMove(-5, -5);
    struct Case
    {
        int msg, x, y;
        uint32_t colour;
        bool bold;
    };
    const Case unfolded[] = {
        {2656, 11, 14, 0x9C6B5A, true},       {2661, 11, 94, 0x9C1810, true},
        {2662, 26, 127, 0x9B6A59, false},     {2664, 26, 179, 0x9B6A59, false},
        {2668, 11, 3 * 40 + 78 + 14, 0x9C6B5A, true}, {2678, 11, 6 * 40 + 78 + 14, 0x9C6B5A, true},
    };
    for (const Case& c : unfolded)
    {
        const TextDraw d = drawn(c.msg);
        EXPECT_EQ(d.x, c.x) << c.msg;
        EXPECT_EQ(d.y, c.y) << c.msg;
        EXPECT_EQ(d.colour, c.colour) << c.msg;
        EXPECT_EQ(d.bold, c.bold) << c.msg;
    }
    EXPECT_EQ(drawn(2665).y, -1) << "the fourth sub waits below the fold";
    // One notch down: the second to fourth subs show.
    tabs->OnWheel(-120);
    EXPECT_EQ(drawn(2662).y, -1);
    EXPECT_EQ(drawn(2663).y, 127);
    EXPECT_EQ(drawn(2665).y, 179);
    // A top category without subs moves nothing down.
    tabs->OnLBtnDown(5, 6 * 40 + 78 + 5);
    EXPECT_EQ(drawn(2678).y, 6 * 40 + 14);
    EXPECT_EQ(drawn(2678).colour, 0x9C1810u);
    EXPECT_EQ(drawn(2662).y, -1);
}

TEST_F(AchievementBookTest, TheListPutsCompletedFirstAndFiltersWhatNeedsAttention)
{
    struct Case
    {
        const char* name;
        std::vector<CSessionMgr::ACHIEVE_RECORD> states;
        std::vector<int> all;
        std::vector<int> incomplete;
    };
    const Case cases[] = {
        {"nothing done", {}, {101, 102, 103}, {101, 102, 103}},
        {"completed by time, then the rest by id",
         {Rec(103, 1, 500), Rec(101, 1, 900), Rec(102, 0, 0)},
         {103, 101, 102},
         // 103 has no reward to claim; 101's item waits.
         {101, 102}},
        {"a claimed reward needs no attention",
         {Rec(101, 1, 100, 1), Rec(102, 1, 50, 0)},
         {102, 101, 103},
         {102, 103}},
    };
    for (const Case& c : cases)
    {
        ClearSession();
        for (const auto& r : c.states)
            g_sessionMgr.SetAchievementState(r);
        std::map<int, ACHIEVE_INFO> entries;
        ASSERT_TRUE(g_achievementMgr->GetTabAchievements(entries, 1, 0));
        EXPECT_EQ(UIAchListWnd::OrderIds(entries, 0), c.all) << c.name;
        EXPECT_EQ(UIAchListWnd::OrderIds(entries, 1), c.incomplete) << c.name;
        EXPECT_TRUE(UIAchListWnd::OrderIds(entries, 2).empty()) << c.name;
    }
}

TEST_F(AchievementBookTest, ListRowsShowTitlePointsSummaryAndTheCompletionDate)
{
    g_sessionMgr.SetAchievementState(Rec(103, 1, 500));
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    book->SelectTab(1, 0);
    UIAchListWnd* list = book->m_list;
    ASSERT_EQ(list->m_ids, (std::vector<int>{103, 101, 102}));
    text.draws.clear();
    list->OnDraw();
    const auto find = [this](const std::string& t, uint32_t colour) {
        for (const TextDraw& d : text.draws)
            if (d.text == t && d.colour == colour)
                return d;
        return TextDraw{-1, -1, "", 0, 0, false, 1};
    };
    struct Case
    {
        std::string text;
        int x, y, height;
        bool bold;
    };
    const Case cases[] = {
        {"Walker", 53, 14, 12, true},       {"Walk.", 10, 54, 12, false},
        {"Hunter", 53, 81 + 14, 12, true},  {"Hunt and gather.", 10, 81 + 54, 12, false},
        {"Visitor", 53, 162 + 14, 12, true}, {" 10", 258 + (40 - 21) / 2, 81 + 14, 12, true},
        {"  3", 258 + (40 - 21) / 2, 14, 12, true},
    };
    for (const Case& c : cases)
    {
        const TextDraw d = find(c.text, 0xA55239);
        EXPECT_EQ(d.x, c.x) << c.text;
        EXPECT_EQ(d.y, c.y) << c.text;
        EXPECT_EQ(d.height, c.height) << c.text;
        EXPECT_EQ(d.bold, c.bold) << c.text;
    }
    // Only the completed row carries its date, outlined, centred on x 276.
    const CSessionMgr::ACHIEVE_STATE s = AchievementBook::State(103);
    const std::string date = AchievementBook::DateText(s.year, s.month, s.day);
    const TextDraw d = find(date, 0x635AA5);
    EXPECT_EQ(d.y, 55);
    EXPECT_EQ(d.height, 10);
    EXPECT_EQ(d.x, 276 - FakeText::Width(date, 10, false) / 2);
    int dates = 0;
    for (const TextDraw& t : text.draws)
        dates += t.colour == 0x635AA5 ? 1 : 0;
    EXPECT_EQ(dates, 1);
}

TEST_F(AchievementBookTest, TheIncompleteFilterRelistsTheTabAndEmptyRowsSelectNothing)
{
    g_sessionMgr.SetAchievementState(Rec(103, 1, 500));
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    book->SendMsg(nullptr, UIAchievementWnd::kTabMsg, 1, 0);
    EXPECT_EQ(book->m_list->m_ids, (std::vector<int>{103, 101, 102}));
    EXPECT_EQ(book->m_view->m_id, 103) << "the first listed achievement is shown";
    UIRadioBtn* incomplete = book->m_upper->m_filterButtons[1];
    EXPECT_EQ(incomplete->m_show, 1);
    incomplete->OnLBtnDown(2, 2);
    EXPECT_EQ(book->m_upper->m_filter, 1);
    EXPECT_EQ(book->m_currentGroup, 1);
    EXPECT_EQ(book->m_currentSub, 0);
    EXPECT_EQ(book->m_list->m_ids, (std::vector<int>{101, 102}));
    // Row 2 is within the tab's three entries but past the two listed ids.
    book->m_list->OnLBtnDown(100, 2 * 81 + 10);
    book->m_list->OnLBtnUp(100, 2 * 81 + 10);
    EXPECT_EQ(book->m_view->m_id, -1);
    EXPECT_FALSE(book->m_view->HasEntry());
    EXPECT_TRUE(book->m_list->m_pinButtons[2]->m_disabled);
    EXPECT_FALSE(book->m_list->m_pinButtons[1]->m_disabled);
}

TEST_F(AchievementBookTest, ShowAchievementSwitchesTabSelectsAndScrolls)
{
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    book->ShowAchievement(999);
    EXPECT_EQ(book->m_currentGroup, 0) << "an achievement no tab files changes nothing";
    book->ShowAchievement(209);
    EXPECT_EQ(book->m_currentGroup, 2);
    EXPECT_EQ(book->m_currentSub, 5);
    EXPECT_EQ(book->m_list->m_ids, (std::vector<int>{207, 208, 209, 210}));
    EXPECT_EQ(book->m_list->m_selected, 2);
    EXPECT_EQ(book->m_view->m_id, 209);
    // In the whole of "Adventure" the tenth entry scrolls the list to its last page.
    book->SelectTab(2, -1);
    book->m_list->SelectById(210);
    EXPECT_EQ(book->m_list->m_selected, 9);
    EXPECT_EQ(book->m_list->m_first, 5);
    EXPECT_EQ(book->m_list->m_scrollBar->m_pos, 5);
    EXPECT_EQ(book->m_view->m_id, 210);
    // The list scrolls three rows a wheel notch, four a page.
    book->m_list->SendMsg(nullptr, 9);
    EXPECT_EQ(book->m_list->m_first, 1);
    book->m_list->OnWheel(120);
    EXPECT_EQ(book->m_list->m_first, 0);
}

TEST_F(AchievementBookTest, TheDetailPageNeverKeepsAnEntryOfAReplacedCopy)
{
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    book->SelectTab(1, 0);
    ASSERT_EQ(book->m_view->m_id, 101);
    book->SendMsg(nullptr, UIAchievementWnd::kSelectionMsg, 104);
    EXPECT_EQ(book->m_view->m_id, -1) << "an id of another tab clears the page";
    book->SendMsg(nullptr, UIAchievementWnd::kSelectionMsg, 102);
    EXPECT_EQ(book->m_view->m_id, 102);
    // Combat files 301 twice; taken whole its refill fails, and nothing of it is shown.
    book->SelectTab(3, -1);
    EXPECT_TRUE(book->m_entries.empty());
    EXPECT_TRUE(book->m_list->m_ids.empty());
    EXPECT_FALSE(book->m_view->HasEntry());
    EXPECT_EQ(book->m_view->m_id, -1);
}

TEST_F(AchievementBookTest, ConditionLinesTakeTheirColourStrikeAndPlace)
{
    struct Case
    {
        int uiType, line, counter, target;
        uint32_t colour;
        bool struck, gauge;
        int y;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 0x995736, false, false, 97},  {0, 2, 1, 1, 0xC9977D, true, false, 135},
        {1, 0, 0, 10, 0x995736, false, true, 105}, {1, 1, 4, 10, 0x4189E6, false, true, 141},
        {1, 0, 10, 10, 0xC9977D, true, true, 105}, {1, 0, 12, 10, 0x4189E6, false, true, 105},
    };
    for (const Case& c : cases)
    {
        const UIAchViewWnd::LineLook look = UIAchViewWnd::LookOf(c.uiType, c.line, c.counter, c.target);
        EXPECT_EQ(look.colour, c.colour) << c.uiType << " " << c.counter;
        EXPECT_EQ(look.struck, c.struck) << c.uiType << " " << c.counter;
        EXPECT_EQ(look.gauge, c.gauge) << c.uiType << " " << c.counter;
        EXPECT_EQ(look.y, c.y) << c.uiType << " " << c.counter;
    }
    EXPECT_FALSE(UIAchViewWnd::LookOf(5, 0, 1, 1).placed);
    EXPECT_EQ(UIAchViewWnd::RewardXs(328, {60, 60}), (std::vector<int>{100, 170}));
    EXPECT_EQ(UIAchViewWnd::RewardXs(328, {40}), (std::vector<int>{144}));
}

TEST_F(AchievementBookTest, TheDetailPageShowsProgressAndClaimsTheReward)
{
    g_sessionMgr.SetAchievementState(Rec(101, 0, 0, 0, {10, 2}));
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    book->SelectTab(1, 0);
    UIAchViewWnd* view = book->m_view;
    ASSERT_EQ(view->m_id, 101);
    EXPECT_EQ(view->m_lineViewers[0]->m_show, 1);
    EXPECT_EQ(view->m_lineViewers[0]->m_underlined, 1) << "a met count is struck through";
    EXPECT_EQ(view->m_lineViewers[1]->m_achTextColor, 0x4189E6u);
    EXPECT_EQ(view->m_lineViewers[1]->m_id, 102) << "the line links the achievement it names";
    EXPECT_EQ(view->m_lineViewers[2]->m_show, 0);
    EXPECT_EQ(view->m_lineGauges[1]->m_show, 1);
    EXPECT_EQ(view->m_lineGauges[1]->m_y, 159);
    EXPECT_EQ(view->m_lineGauges[1]->m_current, 2);
    EXPECT_EQ(view->m_lineGauges[1]->m_maximum, 5);
    EXPECT_EQ(view->m_rewardIcons[2]->m_show, 1);
    EXPECT_EQ(view->m_rewardIcons[2]->m_itemId, 501);
    EXPECT_EQ(view->m_rewardIcons[0]->m_show, 0);
    // Incomplete with a reward: the claim button shows disabled.
    EXPECT_EQ(view->m_receiveButton->m_show, 1);
    EXPECT_TRUE(view->m_receiveButton->m_disabled);
    // A click on the linked line opens that achievement.
    view->m_lineViewers[1]->OnLBtnDown(3, 3);
    EXPECT_EQ(view->m_id, 102);

    struct Case
    {
        int completed, rewarded;
        int show;
        bool disabled;
    };
    for (const Case& c : {Case{1, 0, 1, false}, Case{0, 0, 1, true}, Case{1, 1, 0, true}})
    {
        g_sessionMgr.SetAchievementState(Rec(101, c.completed, 100, c.rewarded));
        book->ShowAchievement(101);
        EXPECT_EQ(view->m_receiveButton->m_show, c.show) << c.completed << c.rewarded;
        EXPECT_EQ(view->m_receiveButton->m_disabled, c.disabled) << c.completed << c.rewarded;
    }
    book->ShowAchievement(103);
    EXPECT_EQ(view->m_receiveButton->m_show, 0) << "no reward, no button";

    g_sessionMgr.SetAchievementState(Rec(101, 1, 100, 0));
    book->ShowAchievement(101);
    sent.clear();
    view->SendMsg(view->m_receiveButton, 6, UIAchViewWnd::kReceiveId);
    EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{{0x25, 0x0A, 101, 0, 0, 0}}));
}

TEST_F(AchievementBookTest, GaugesDrawOnlySensibleValues)
{
    struct Case
    {
        int width, current, maximum, bar;
    };
    const Case cases[] = {
        {254, 0, 0, 0},      {254, 5, 3, -1}, {254, -1, 100, -1}, {254, 0, -1, -1},
        {254, 50, 100, 127}, {254, 1, 3, 83}, {254, 3, 3, 254},   {84, 0, 10, 0},
    };
    for (const Case& c : cases)
    {
        UICustomGageBar gauge;
        gauge.Create(c.width, 10, c.current, c.maximum);
        EXPECT_EQ(gauge.BarWidth(), c.bar) << c.current << "/" << c.maximum;
    }
}

TEST_F(AchievementBookTest, TheOverviewCountsEachCategoryAndShowsTheLatest)
{
    g_sessionMgr.SetAchievementState(Rec(201, 1, 300));
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    UIAchSummaryWnd* summary = book->m_summary;
    ASSERT_EQ(summary->m_gauges.size(), 7u);
    EXPECT_EQ(summary->m_gauges[0]->m_maximum, 15);
    EXPECT_EQ(summary->m_gauges[0]->m_current, 1);
    EXPECT_EQ(summary->m_gauges[2]->m_maximum, 10);
    EXPECT_EQ(summary->m_gauges[2]->m_current, 1);
    EXPECT_EQ(summary->m_gauges[1]->m_maximum, 4);
    EXPECT_EQ(summary->m_gauges[6]->m_maximum, 0);
    EXPECT_EQ(summary->m_gauges[4]->m_x, 43 + 304);
    EXPECT_EQ(summary->m_gauges[4]->m_y, 173);
    ASSERT_EQ(summary->m_recent.size(), 1u);
    EXPECT_EQ(summary->m_recentButtons[0]->m_caption, "A1");
    EXPECT_EQ(summary->m_recentButtons[0]->m_id, 201);
    EXPECT_EQ(summary->m_recentButtons[1]->m_caption, "");
    EXPECT_EQ(summary->m_recentButtons[1]->m_id, -1);
    // The title jumps to the achievement.
    summary->SendMsg(summary->m_recentButtons[0], UITextButton::kClickLinkMsg, 201, 0);
    EXPECT_EQ(book->m_currentGroup, 2);
    EXPECT_EQ(book->m_view->m_id, 201);
    // A newer completion takes the left slot.
    g_sessionMgr.SetAchievementState(Rec(102, 1, 400));
    book->SendMsg(nullptr, UIAchievementWnd::kRefreshMsg);
    EXPECT_EQ(summary->m_recentButtons[0]->m_id, 102);
    EXPECT_EQ(summary->m_recentButtons[1]->m_id, 201);
    // The header follows the summary packet's grade progress and the tab's completion.
    g_achievementSummary.levelExperience = 30;
    g_achievementSummary.nextLevelExperience = 120;
    book->SendMsg(nullptr, UIAchievementWnd::kRefreshMsg);
    EXPECT_EQ(book->m_upper->m_gradeGauge->m_current, 30);
    EXPECT_EQ(book->m_upper->m_gradeGauge->m_maximum, 120);
    EXPECT_EQ(book->m_upper->m_tabCompleted, 1);
    EXPECT_EQ(book->m_upper->m_tabTotal, 2);
}

TEST_F(AchievementBookTest, TheOverviewDrawsEachCategoryWithItsCount)
{
    g_sessionMgr.SetAchievementState(Rec(201, 1, 300));
    g_sessionMgr.SetAchievementState(Rec(103, 1, 200));
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    text.draws.clear();
    book->m_summary->OnDraw();
    const auto find = [this](const std::string& t) {
        for (const TextDraw& d : text.draws)
            if (d.text == t)
                return d;
        return TextDraw{-1, -1, "", 0, 0, false, 1};
    };
    struct Case
    {
        std::string text;
        int x, y, height;
        uint32_t colour;
    };
    const Case cases[] = {
        {MsgStr(2679), 82, 27, 12, 0xA55239},
        {"2/15", 600 - FakeText::Width("2/15", 11, false), 28, 11, 0x635AA5},
        {MsgStr(2657), 82, 107, 12, 0xA55239},
        {"1/4", 296 - FakeText::Width("1/4", 11, false), 108, 11, 0x635AA5},
        {MsgStr(2661), 384, 107, 12, 0xA55239},
        {"1/10", 600 - FakeText::Width("1/10", 11, false), 108, 11, 0x635AA5},
        {MsgStr(2668), 82, 157, 12, 0xA55239},
        {MsgStr(2678), 384, 207, 12, 0xA55239},
        {MsgStr(2651), 9, 292, 12, 0x9C6B5A},
    };
    for (const Case& c : cases)
    {
        const TextDraw d = find(c.text);
        EXPECT_EQ(d.x, c.x) << c.text;
        EXPECT_EQ(d.y, c.y) << c.text;
        EXPECT_EQ(d.height, c.height) << c.text;
        EXPECT_EQ(d.colour, c.colour) << c.text;
    }
}

TEST_F(AchievementBookTest, TheOverviewShowsTheLatestAsTheAchievementTableHoldsIt)
{
    g_sessionMgr.SetAchievementState(Rec(102, 1, 400));
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    UIAchSummaryWnd* summary = book->m_summary;
    const auto drawn = [this, summary] {
        text.draws.clear();
        summary->OnDraw();
        return text.Texts();
    };
    const auto has = [](const std::vector<std::string>& texts, const std::string& t) {
        return std::find(texts.begin(), texts.end(), t) != texts.end();
    };
    std::vector<std::string> texts = drawn();
    EXPECT_TRUE(has(texts, "5")) << "the points";
    EXPECT_TRUE(has(texts, "Visit a town.")) << "the summary";
    // A table read anew: the overview draws its points and summary, not the ones it saw.
    CAchievementMgr::DestroyInstance();
    auto* mgr = new CAchievementMgr;
    EXPECT_EQ(TestAccess<CAchievementMgr>::LoadScript(
                  *mgr, "InsertAchieveInfo(102, 'Visitor', 'Visit two towns.', 'Visit two.', 8)\n"
                        "SetAchieveIDByTab(102, 1, 0)\nfunction main() return true, \"good\" end\n"),
              "");
    g_achievementMgr = mgr;
    texts = drawn();
    EXPECT_TRUE(has(texts, "8"));
    EXPECT_TRUE(has(texts, "Visit two towns."));
    EXPECT_FALSE(has(texts, "Visit a town."));
}

TEST_F(AchievementBookTest, TheHeaderShowsScoreAndGradeAndOnACategoryItsProgressAndFilters)
{
    g_sessionMgr.SetAchievementState(Rec(103, 1, 500));
    g_achievementSummary.totalScore = 75;
    g_achievementSummary.level = 4;
    g_achievementSummary.levelExperience = 30;
    g_achievementSummary.nextLevelExperience = 120;
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    UIAchUpperWnd* upper = book->m_upper;
    const auto drawn = [this, upper] {
        text.draws.clear();
        upper->OnDraw();
        return text.draws;
    };
    const auto find = [](const std::vector<TextDraw>& draws, const std::string& t) {
        for (const TextDraw& d : draws)
            if (d.text == t)
                return d;
        return TextDraw{-1, -1, "", 0, 0, false, 1};
    };
    // The overview: grade progress, score and grade only.
    std::vector<TextDraw> draws = drawn();
    EXPECT_EQ(find(draws, "30/120").x, 130 - FakeText::Width("30/120", 11, false));
    EXPECT_EQ(find(draws, "30/120").y, 13);
    EXPECT_EQ(find(draws, "75").colour, 0x582708u);
    EXPECT_TRUE(find(draws, "75").bold);
    EXPECT_EQ(find(draws, "4").colour, 0x044C58u);
    EXPECT_EQ(find(draws, MsgStr(3106)).y, -1);
    EXPECT_EQ(find(draws, "(0/15)").y, -1);
    EXPECT_EQ(upper->m_tabGauge->m_show, 0);
    // A category: its name, its completion and the two filter captions as well.
    book->SelectTab(1, 0);
    draws = drawn();
    EXPECT_EQ(find(draws, MsgStr(2658)).x, 614);
    EXPECT_EQ(find(draws, MsgStr(2658)).colour, 0x582708u);
    EXPECT_EQ(find(draws, "(1/3)").x, 737 - FakeText::Width("(1/3)", 11, false));
    EXPECT_EQ(find(draws, MsgStr(3106)).y, 11);
    EXPECT_EQ(find(draws, MsgStr(3107)).y, 26);
    EXPECT_EQ(find(draws, "75").y, 6);
    EXPECT_EQ(upper->m_tabGauge->m_show, 1);
    EXPECT_EQ(upper->m_tabGauge->m_current, 1);
    EXPECT_EQ(upper->m_tabGauge->m_maximum, 3);
}

TEST_F(AchievementBookTest, PinsMakeTheOverlayWhichDrawsIncompleteEntriesFirst)
{
    g_sessionMgr.SetAchievementState(Rec(101, 1, 100));
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    book->SelectTab(1, 0);
    UIAchListWnd* list = book->m_list;
    ASSERT_EQ(list->m_ids, (std::vector<int>{101, 102, 103}));
    list->SendMsg(list->m_pinButtons[0], 6, 0);
    auto* tracing = dynamic_cast<UIAchTracingWnd*>(g_windowMgr.GetWindow(WID_ACH_TRACING));
    ASSERT_NE(tracing, nullptr);
    EXPECT_EQ(tracing->m_layer, 5);
    EXPECT_EQ(tracing->m_x, 800 - 350);
    list->SendMsg(list->m_pinButtons[1], 6, 1);
    ASSERT_EQ(g_sessionMgr.TracingAchievements().size(), 2u);

    // 101 was pinned first but is completed: 102 comes first at y 10.
    text.draws.clear();
    tracing->OnDraw();
    EXPECT_EQ(tracing->m_titleButtons[1]->m_y, 10);
    EXPECT_EQ(tracing->m_titleButtons[0]->m_y, 30);
    EXPECT_EQ(tracing->m_titleButtons[0]->m_show, 1);
    EXPECT_EQ(tracing->m_titleButtons[2]->m_show, 0);
    EXPECT_EQ(tracing->m_openButtons[1]->m_x, 280);
    EXPECT_EQ(tracing->m_titleButtons[1]->m_caption, platform::AcpLiteral("● [Visitor]"));
    const std::vector<std::string> folded = text.Texts();
    EXPECT_EQ(std::count(folded.begin(), folded.end(), "(+1)"), 2) << "the count and its shadow";
    // A click on the title unfolds its line under it and the count goes.
    tracing->SendMsg(tracing->m_titleButtons[1], UITextButton::kClickLinkMsg, UIAchTracingWnd::kTitleId, 102);
    text.draws.clear();
    tracing->OnDraw();
    const std::vector<std::string> texts = text.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "- Visit"), 2) << "the line and its shadow";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "(+1)"), 0);
    EXPECT_EQ(tracing->m_titleButtons[0]->m_y, 45);

    // The open button jumps to the achievement in the book.
    book->SelectTab(0, -1);
    tracing->SendMsg(tracing->m_openButtons[0], UITextButton::kClickLinkMsg, UIAchTracingWnd::kOpenId, 101);
    EXPECT_EQ(book->m_currentGroup, 1);
    EXPECT_EQ(book->m_view->m_id, 101);

    // Unpinning both deletes the overlay and makes none.
    list->SendMsg(list->m_pinButtons[0], 6, 0);
    EXPECT_NE(g_windowMgr.GetWindow(WID_ACH_TRACING), nullptr);
    list->SendMsg(list->m_pinButtons[1], 6, 1);
    EXPECT_EQ(g_windowMgr.GetWindow(WID_ACH_TRACING), nullptr);
}

TEST_F(AchievementBookTest, ClickingARowsIconSpotPinsIt)
{
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    book->SelectTab(1, 0);
    UIAchListWnd* list = book->m_list;
    UINoneVisibleButton* pin = list->m_pinButtons[1];
    EXPECT_EQ(pin->m_x, 5);
    EXPECT_EQ(pin->m_y, 81 + 5);
    pin->OnLBtnDown(10, 10);
    pin->OnLBtnUp(10, 10);
    EXPECT_TRUE(g_sessionMgr.IsTracingAchievement(102));
    EXPECT_NE(g_windowMgr.GetWindow(WID_ACH_TRACING), nullptr);
    // A fourth pin is refused; the overlay keeps its three.
    for (int id : {101, 103})
        g_sessionMgr.ToggleAchievementTracking(id);
    book->SelectTab(1, 1);
    list->m_pinButtons[0]->OnLBtnDown(10, 10);
    list->m_pinButtons[0]->OnLBtnUp(10, 10);
    EXPECT_FALSE(g_sessionMgr.IsTracingAchievement(104));
    EXPECT_EQ(g_sessionMgr.TracingAchievements().size(), 3u);
    // The pin spot of a row past the listed ids does nothing.
    list->m_pinButtons[1]->OnLBtnDown(10, 10);
    list->m_pinButtons[1]->OnLBtnUp(10, 10);
    EXPECT_EQ(g_sessionMgr.TracingAchievements().size(), 3u);
}

TEST_F(AchievementBookTest, TheOverlayReplacesAnInvalidRememberedPlace)
{
    g_sessionMgr.m_tracingAchievements.push_back({});
    auto* tracing = dynamic_cast<UIAchTracingWnd*>(g_windowMgr.MakeWindow(WID_ACH_TRACING));
    ASSERT_NE(tracing, nullptr);
    UIRectInfo& record = g_windowMgr.Layout(LAYOUT_ACH_TRACING);
    struct Case
    {
        int x, y, wantX, wantY;
    };
    for (const Case& c : {Case{0, 0, 450, 225}, Case{100, 200, 100, 200}, Case{725, 5, 450, 225}})
    {
        record.x = c.x;
        record.y = c.y;
        tracing->SendMsg(nullptr, UIAchTracingWnd::kLayoutMsg, reinterpret_cast<intptr_t>(&record));
        EXPECT_EQ(tracing->m_x, c.wantX) << c.x << "," << c.y;
        EXPECT_EQ(tracing->m_y, c.wantY) << c.x << "," << c.y;
    }
    tracing->Move(300, 40);
    tracing->SaveInfo();
    EXPECT_EQ(record.x, 300);
    EXPECT_EQ(record.y, 40);
    EXPECT_TRUE(tracing->IsClickThrough());
}

TEST_F(AchievementBookTest, TheSampleServersListAndAClaimedRewardReachTheOpenBook)
{
    UIAchievementWnd* book = Book();
    ASSERT_NE(book, nullptr);
    std::vector<fixtures::AchievementState> states(2);
    states[0].id = 101;
    states[0].completed = 1;
    states[0].completedTime = 100;
    states[1].id = 102;
    states[1].counters[0] = 1;
    achievement_packets::RecvAchievementData(PacketReader(fixtures::AchievementListPacket(states)));
    EXPECT_EQ(g_achievementSummary.totalScore, 120);
    EXPECT_EQ(g_achievementSummary.level, 3);
    EXPECT_EQ(book->m_upper->m_gradeGauge->m_current, 40);
    EXPECT_EQ(book->m_upper->m_gradeGauge->m_maximum, 100);
    EXPECT_EQ(book->m_summary->m_recentButtons[0]->m_id, 101);
    EXPECT_EQ(AchievementBook::State(102).objectives[0], 1);

    book->SelectTab(1, 0);
    ASSERT_EQ(book->m_view->m_id, 101);
    EXPECT_FALSE(book->m_view->m_receiveButton->m_disabled);
    book->m_list->m_dirty = 0;
    states[0].rewarded = 1;
    achievement_packets::RecvAchievementChange(PacketReader(fixtures::AchievementChangePacket(states[0])));
    EXPECT_EQ(book->m_view->m_receiveButton->m_show, 0) << "the claimed reward's button goes";
    EXPECT_NE(book->m_list->m_dirty, 0) << "the list draws its reward mark anew";
}

namespace
{

// The book over the client's own texts: no message table beside the program.
class AchievementBookOwnWords : public UIManagerFixture
{
protected:
    AchievementBookOwnWords()
    {
        LoadMsgStringTable();
        AchievementWindows::RegisterWindowClasses();
    }
    ~AchievementBookOwnWords() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(AchievementWindows::RegisterWindowClasses);
    }
    ScopedDataFolder data;
};

} // namespace

// Every category of the column is named in the client's own words, the sub categories too.
TEST_F(AchievementBookOwnWords, TheCategoryColumnNamesEveryCategory)
{
    auto* book = dynamic_cast<UIAchievementWnd*>(g_windowMgr.MakeWindow(WID_ACHIEVEMENT));
    ASSERT_NE(book, nullptr);
    const struct
    {
        int top, sub;
        const char* name;
    } names[] = {
        {0, -1, "개요"},     {1, -1, "일반"},       {1, 0, "캐릭터"},     {1, 1, "행동"},
        {1, 2, "기타"},      {2, -1, "모험"},       {2, 0, "룬미드가츠"}, {2, 1, "슈발츠발드"},
        {2, 2, "아루나펠츠"}, {2, 3, "이계"},        {2, 4, "로컬라이징"}, {2, 5, "던전"},
        {3, -1, "전투"},     {3, 0, "결투"},        {3, 1, "수련"},       {4, -1, "퀘스트"},
        {4, 0, "에피소드"},  {4, 1, "일반"},        {5, -1, "메모리얼"},  {5, 0, "미드가르드"},
        {5, 1, "이계"},      {5, 2, "기타"},        {6, -1, "위업"},
    };
    for (const auto& n : names)
        EXPECT_EQ(book->m_tabs->GetTabName(n.top, n.sub), platform::AcpLiteral(n.name)) << n.top << " " << n.sub;
    // Picking a sub category labels the header with its name.
    book->SendMsg(nullptr, UIAchievementWnd::kTabMsg, 2, 5);
    EXPECT_EQ(book->m_upper->m_label, platform::AcpLiteral("던전"));
}
