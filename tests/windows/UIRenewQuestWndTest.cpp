#include "windows/quests/UIRenewQuestWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/gauges/UIQuilQuestScrollBar.h"
#include "controls/lists/UIComboBoxV2Wnd.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIEditCtrl_OldList.h"
#include "controls/text/UIStaticText2.h"
#include "controls/text/UIStaticText3.h"
#include "data/quest/CRenewQuestMgr.h"
#include "game/handlers/ContentPackets.h"
#include "tests/support/ScopedRestore.h"
#include "tests/windows/MapAndQuestFixture.h"
#include "ui/UIWindowMgr.h"
#include "windows/quests/QuilQuest_ItemWnd.h"
#include "windows/quests/QuilQuest_ViewWnd.h"
#include "windows/quests/UIQuilQuest_Tab.h"
#include "windows/quests/UIRenewDetailQuestInfoWnd.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

ONGOING_QUEST_INFO Quest(const std::string& title, const std::string& icon, int state,
                         const std::string& summary = "")
{
    ONGOING_QUEST_INFO q;
    q.title = title;
    q.iconName = icon;
    q.questFlag = static_cast<uint8_t>(state);
    q.summary = summary;
    return q;
}

std::vector<int> QuestIds(const std::vector<UIRenewQuestWnd::Entry>& list)
{
    std::vector<int> ids;
    for (const auto& e : list)
        ids.push_back(e.questId);
    return ids;
}

// The quest window over a made-up journal: active quests 10..12 and 40, inactive 20 and
// 30, two recommended quests.
class QuestWindow : public MapAndQuestFixture
{
protected:
    QuestWindow()
    {
        g_renewQuestMgr.SetOngoingQuestInfo(10, Quest("Reed Harvest", "ico_mq.bmp", 1, "Cut twelve reeds"));
        g_renewQuestMgr.SetOngoingQuestInfo(11, Quest("Lantern Oil", "", 1, "Bring oil"));
        g_renewQuestMgr.SetOngoingQuestInfo(12, Quest("Salt Road", "ico_dq.bmp", 1, "Walk the road"));
        g_renewQuestMgr.SetOngoingQuestInfo(40, Quest("Old Ferry", "ico_xx.bmp", 1, "Fix the ferry"));
        g_renewQuestMgr.SetOngoingQuestInfo(20, Quest("Moth Count", "ico_ep.bmp", 0, "Count moths"));
        g_renewQuestMgr.SetOngoingQuestInfo(30, Quest("Bell Tower", "ico_mq.bmp", 2, "Ring it"));
        RECOMMENDED_QUEST_INFO r;
        r.title = "Visit the Mill";
        g_renewQuestMgr.StoreRecommendedQuestInfo(5, r);
        r.title = "Meet the Keeper";
        g_renewQuestMgr.StoreRecommendedQuestInfo(6, r);
    }

    UIRenewQuestWnd* OpenQuests()
    {
        return dynamic_cast<UIRenewQuestWnd*>(g_windowMgr.MakeWindow(WID_RENEW_QUEST));
    }
    static std::vector<QuilQuest_ItemWnd*> ShownRows(const UIRenewQuestWnd& w)
    {
        std::vector<QuilQuest_ItemWnd*> rows;
        for (QuilQuest_ItemWnd* row : w.m_rowWnds)
            if (row->m_show)
                rows.push_back(row);
        return rows;
    }
    // The 7-byte state requests sent: (quest id, state) each.
    std::vector<std::pair<int, int>> StateRequests() const
    {
        std::vector<std::pair<int, int>> out;
        for (const auto& p : sent)
            if (p.size() == 7 && (p[0] | p[1] << 8) == 0x02B6)
                out.emplace_back(p[2] | p[3] << 8 | p[4] << 16 | p[5] << 24, p[6]);
        return out;
    }

    ScopedRestore<CRenewQuestMgr> quests{g_renewQuestMgr, CRenewQuestMgr()};
};

} // namespace

// The combo's categories keep quests by their icon: "NORMAL" is every icon none of the
// named categories carries, an empty one too.
TEST(QuestCategories, TheComboChoiceKeepsQuestsByIconName)
{
    const struct
    {
        int choice;
        const char* icon;
        bool kept;
    } cases[] = {
        {0, "ico_mq.bmp", true}, {0, "", true},           {1, "", true},           {1, "ico_xx.bmp", true},
        {1, "ico_mq.bmp", false}, {1, "ico_ev.bmp", false}, {2, "ico_mq.bmp", true},  {2, "ico_ep.bmp", false},
        {3, "ico_ep.bmp", true}, {4, "ico_dq.bmp", true}, {5, "ico_lq.bmp", true},  {6, "ico_jq.bmp", true},
        {7, "ico_gq.bmp", true}, {8, "ico_ev.bmp", true}, {8, "ICO_EV.BMP", false}, {9, "ico_ev.bmp", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIRenewQuestWnd::CategoryKeeps(c.choice, c.icon), c.kept) << c.choice << " " << c.icon;
}

TEST(QuestRows, TheIconFileMarksInactiveQuestsBeforeTheExtension)
{
    EXPECT_EQ(QuilQuest_ItemWnd::IconFile("ico_ep.bmp", QuilQuest_ItemWnd::kActive), "icon_quest\\ico_ep.bmp");
    EXPECT_EQ(QuilQuest_ItemWnd::IconFile("ico_ep.bmp", QuilQuest_ItemWnd::kInactive),
              "icon_quest\\ico_ep_inactive.bmp");
    EXPECT_EQ(QuilQuest_ItemWnd::IconFile("", QuilQuest_ItemWnd::kRecommended), "icon_quest\\ico_nq.bmp");
    EXPECT_EQ(QuilQuest_ItemWnd::IconFile("", QuilQuest_ItemWnd::kInactive), "icon_quest\\ico_nq_inactive.bmp");
}

TEST(QuestTabStrip, TheClickHeightPicksTheTab)
{
    const std::pair<int, int> cases[] = {{0, 2}, {1, 0}, {120, 0}, {121, 1}, {240, 1}, {241, 2}, {357, 2}, {-3, 2}};
    for (const auto& [y, tab] : cases)
        EXPECT_EQ(UIQuilQuest_Tab::TabAt(y), tab) << y;
}

// Opened, the window splits the journal by state in ascending id, lists the recommended
// quests, selects the first entry and shows it in the pane.
TEST_F(QuestWindow, OpensOnTheActiveTabWithTheJournalSplitByState)
{
    UIRenewQuestWnd* w = OpenQuests();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 592);
    EXPECT_EQ(w->m_height, 435);
    EXPECT_EQ(QuestIds(w->List(0)), (std::vector<int>{10, 11, 12, 40}));
    EXPECT_EQ(QuestIds(w->List(1)), (std::vector<int>{5, 6}));
    EXPECT_EQ(QuestIds(w->List(2)), (std::vector<int>{20, 30}));
    EXPECT_EQ(ShownRows(*w).size(), 4u);
    EXPECT_EQ(w->m_view->m_questId, 10);
    EXPECT_EQ(w->m_view->m_title->m_fullText, "Reed Harvest");
    EXPECT_EQ(w->m_rowWnds[0]->m_selected, true);
    EXPECT_EQ(w->m_rowWnds[1]->m_selected, false);
    EXPECT_EQ(w->m_scrollBar->m_show, 0) << "four quests fit in nine rows";
}

// The category combo and the search text filter the two quest tabs; a search matches
// across the end of the title and the start of the summary; on the recommended tab a
// search lists every recommended quest.
TEST_F(QuestWindow, CategoryAndSearchFilterTheQuestTabs)
{
    UIRenewQuestWnd* w = OpenQuests();
    ASSERT_NE(w, nullptr);
    w->m_categoryCombo->SetCurSel(1);
    w->SendMsg(w->m_categoryCombo, UIRenewQuestWnd::kCategoryMsg, 1);
    EXPECT_EQ(QuestIds(w->List(0)), (std::vector<int>{11, 40})) << "NORMAL: no icon or an unnamed one";
    w->m_categoryCombo->SetCurSel(2);
    w->SendMsg(w->m_categoryCombo, UIRenewQuestWnd::kCategoryMsg, 2);
    EXPECT_EQ(QuestIds(w->List(0)), (std::vector<int>{10}));
    EXPECT_EQ(QuestIds(w->List(2)), (std::vector<int>{30}));

    w->m_categoryCombo->SetCurSel(0);
    w->SendMsg(w->m_categoryCombo, UIRenewQuestWnd::kCategoryMsg, 0);
    w->m_searchEdit->SetText("RoadWalk");
    w->SendMsg(w->m_searchEdit, 0);
    EXPECT_EQ(QuestIds(w->List(0)), (std::vector<int>{12})) << "title end and summary start";
    EXPECT_EQ(QuestIds(w->List(2)), (std::vector<int>{}));
    EXPECT_EQ(w->m_searchEdit->m_entries, (std::vector<std::string>{"RoadWalk"}));
    w->m_searchEdit->SetText("SALT");
    w->SendMsg(nullptr, 6, UIRenewQuestWnd::kSearchId);
    EXPECT_TRUE(w->List(0).empty()) << "the search is case-sensitive";

    w->SendMsg(w->m_tabStrip, 22, 1);
    w->m_searchEdit->SetText("nothing like it");
    w->SendMsg(nullptr, 6, UIRenewQuestWnd::kSearchId);
    EXPECT_EQ(QuestIds(w->List(1)), (std::vector<int>{5, 6}));
    EXPECT_EQ(w->m_selectAll->m_show, 0);
    EXPECT_EQ(w->m_categoryCombo->m_show, 0);
}

// Ticked rows are switched on the server one request each, in list order, then every tick
// goes; with nothing ticked the buttons send nothing.
TEST_F(QuestWindow, TickedQuestsAreSwitchedOneRequestEach)
{
    UIRenewQuestWnd* w = OpenQuests();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIRenewQuestWnd::kInactiveId);
    EXPECT_TRUE(StateRequests().empty());

    w->m_rowWnds[2]->m_tickBox->SetCheck(1);
    w->m_rowWnds[0]->m_tickBox->SetCheck(1);
    w->m_rowWnds[1]->m_tickBox->SetCheck(1);
    w->m_rowWnds[1]->m_tickBox->SetCheck(0);
    w->SendMsg(w->m_inactiveButton, 6, UIRenewQuestWnd::kInactiveId);
    EXPECT_EQ(StateRequests(), (std::vector<std::pair<int, int>>{{10, 0}, {12, 0}}));
    EXPECT_EQ(w->m_rowWnds[0]->m_tickBox->GetCheck(), 0);
    EXPECT_FALSE(w->List(0)[0].ticked);

    // Select all on the inactive tab, then the active button.
    sent.clear();
    w->SendMsg(nullptr, 6, UIRenewQuestWnd::kNextTabId);
    w->SendMsg(nullptr, 6, UIRenewQuestWnd::kNextTabId);
    EXPECT_EQ(w->CurrentTab(), 2);
    EXPECT_EQ(w->m_tabStrip->GetTab(), 2);
    EXPECT_EQ(w->m_activeButton->m_show, 1);
    EXPECT_EQ(w->m_inactiveButton->m_show, 0);
    w->m_selectAll->SetCheck(1);
    EXPECT_EQ(w->m_rowWnds[1]->m_tickBox->GetCheck(), 1);
    w->SendMsg(nullptr, 6, UIRenewQuestWnd::kActiveId);
    EXPECT_EQ(StateRequests(), (std::vector<std::pair<int, int>>{{20, 1}, {30, 1}}));
    EXPECT_EQ(w->m_selectAll->GetCheck(), 0);
}

// The small layout shows five rows and the pane below the list; after a rebuild the
// selected entry becomes the first visible row; the layout is kept in the saved record.
TEST_F(QuestWindow, TheSmallLayoutScrollsTheSelectionToTheTop)
{
    for (int id = 100; id < 108; ++id)
        g_renewQuestMgr.SetOngoingQuestInfo(id, Quest("Errand " + std::to_string(id), "", 1));
    UIRenewQuestWnd* w = OpenQuests();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->List(0).size(), 12u);
    EXPECT_EQ(ShownRows(*w).size(), 9u);
    EXPECT_EQ(w->m_scrollBar->m_show, 1);

    w->SendMsg(nullptr, 6, UIRenewQuestWnd::kMiniId);
    EXPECT_EQ(w->Rows(), 5);
    EXPECT_EQ(w->m_width, 312);
    EXPECT_EQ(w->m_height, 459);
    EXPECT_EQ(w->m_view->m_x, 32);
    EXPECT_EQ(w->m_view->m_y, 258);
    EXPECT_EQ(w->m_view->m_height, 162);
    EXPECT_EQ(w->m_maxiButton->m_show, 1);
    EXPECT_EQ(w->m_miniButton->m_show, 0);
    EXPECT_EQ(ShownRows(*w).size(), 5u);

    // The fourth row picked, then the list rebuilt: it becomes the first visible row.
    w->m_rowWnds[3]->OnLBtnDown(5, 5);
    EXPECT_EQ(w->Selected(0), 3);
    EXPECT_EQ(w->m_view->m_questId, w->List(0)[3].questId);
    w->SendMsg(nullptr, UIRenewQuestWnd::kRebuildMsg, 1);
    EXPECT_EQ(w->ScrollPos(0), 3);
    EXPECT_EQ(w->m_rowWnds[0]->m_questId, w->List(0)[3].questId);
    EXPECT_TRUE(w->m_rowWnds[0]->m_selected);
    // The wheel scrolls by one, clamped to the last page.
    for (int i = 0; i < 10; ++i)
        w->OnWheel(-120);
    EXPECT_EQ(w->ScrollPos(0), 12 - 5);

    w->Move(40, 50);
    w->SaveInfo();
    const UIRectInfo& record = g_windowMgr.Layout(LAYOUT_QUEST);
    EXPECT_EQ(record.extras[3], 5);
    EXPECT_EQ(record.x, 40);
    g_windowMgr.DeleteWindow(WID_RENEW_QUEST);
    g_windowMgr.OnProcess();
    UIRenewQuestWnd* again = OpenQuests();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Rows(), 5);
    EXPECT_EQ(again->m_x, 40);
}

// The saved record is checked on its seventh value (at most 2) and its rows: the sixth
// value does not matter; a seventh past 2 puts the window back at its defaults.
TEST_F(QuestWindow, TheSavedRecordIsCheckedOnItsSeventhValueAndItsRows)
{
    struct Case
    {
        int sixth, seventh, rows;
        int expectRows, expectX;
    };
    const Case cases[] = {
        {3, 0, 5, 5, 40},   // a sixth value past 2 keeps the saved place and layout
        {0, 2, 5, 5, 40},   // the seventh at its bound
        {0, 3, 5, 9, 200},  // the seventh past it: defaults
        {0, 0, 7, 9, 200},  // rows neither 5 nor 9: defaults
    };
    for (const Case& c : cases)
    {
        UIRectInfo& record = g_windowMgr.Layout(LAYOUT_QUEST);
        record.SetDefault();
        record.x = 40;
        record.y = 50;
        record.extras[1] = c.sixth;
        record.extras[2] = c.seventh;
        record.extras[3] = c.rows;
        UIRenewQuestWnd* w = OpenQuests();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->Rows(), c.expectRows) << c.sixth << " " << c.seventh << " " << c.rows;
        EXPECT_EQ(w->m_height, c.expectRows == 5 ? 459 : 435);
        EXPECT_EQ(w->m_x, c.expectX) << c.sixth << " " << c.seventh << " " << c.rows;
        g_windowMgr.DeleteWindow(WID_RENEW_QUEST);
        g_windowMgr.OnProcess();
    }
}

// Opening on a quest id selects it on the active tab and scrolls it into view; an empty
// active list shows the error box.
TEST_F(QuestWindow, AQuestIdSelectsItsEntryOnTheActiveTab)
{
    for (int id = 100; id < 108; ++id)
        g_renewQuestMgr.SetOngoingQuestInfo(id, Quest("Errand " + std::to_string(id), "", 1));
    UIRenewQuestWnd* w = OpenQuests();
    ASSERT_NE(w, nullptr);
    w->SendMsg(w->m_tabStrip, 22, 2);
    w->SendMsg(nullptr, UIRenewQuestWnd::kSelectQuestMsg, 106);
    EXPECT_EQ(w->CurrentTab(), 0);
    EXPECT_EQ(w->m_tabStrip->GetTab(), 0);
    EXPECT_EQ(w->Selected(0), 10);
    EXPECT_EQ(w->ScrollPos(0), 2);
    EXPECT_EQ(w->m_view->m_questId, 106);
    EXPECT_TRUE(w->m_rowWnds[8]->m_selected);
    EXPECT_TRUE(BoxesButMissingPictures().empty());

    g_renewQuestMgr.ClearOngoingQuests();
    w->SendMsg(nullptr, UIRenewQuestWnd::kRebuildMsg, 0);
    w->SendMsg(nullptr, UIRenewQuestWnd::kSelectQuestMsg, 106);
    const auto shown = BoxesButMissingPictures();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "데이터가없음");
}

// A row's toggle takes the quest off the simple quest view and writes the saved list; the
// help button opens and closes the help page; a quest with a deadline shows it.
TEST_F(QuestWindow, RowTogglesHelpAndDeadline)
{
    ONGOING_QUEST_INFO timed = Quest("Night Watch", "", 1);
    timed.endYear = 2027;
    timed.endMonth = 3;
    timed.endDay = 4;
    timed.endHour = 5;
    timed.endMinute = 6;
    g_renewQuestMgr.SetOngoingQuestInfo(1, timed);
    ASSERT_TRUE(data.Write("SaveData\\keep", ""));
    UIRenewQuestWnd* w = OpenQuests();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_deadlineText->m_show, 1);
    EXPECT_EQ(w->m_deadlineText->m_fullText, "[2027/03/04 05:06]");
    w->m_rowWnds[1]->OnLBtnDown(3, 3);
    EXPECT_EQ(w->m_deadlineText->m_show, 0) << "quest 10 has no deadline";

    ASSERT_EQ(w->m_rowWnds[0]->m_simpleViewBox->GetCheck(), 1);
    w->m_rowWnds[0]->m_simpleViewBox->SetCheck(0);
    EXPECT_EQ(g_renewQuestMgr.GetOngoingQuestInfo(1).simpleView, 0);
    std::ifstream file(data.Folder().Path() + "/SaveData/OngoingSimpleViewList.lua", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_NE(bytes.str().find("{\r\n\t1,\r\n}"), std::string::npos) << bytes.str();

    w->SendMsg(nullptr, 6, UIRenewQuestWnd::kHelpId);
    EXPECT_TRUE(WindowOpen(WID_RENEW_QUEST_HELP));
    w->SendMsg(nullptr, 6, UIRenewQuestWnd::kHelpId);
    g_windowMgr.OnProcess();
    EXPECT_FALSE(WindowOpen(WID_RENEW_QUEST_HELP));
}

// A change of the quest data rebuilds the quest tabs: an ended quest leaves the active
// list. The recommended tab keeps the rows it showed until the window is asked to rebuild
// all three lists, as the server's open request does.
TEST_F(QuestWindow, AQuestDataChangeRebuildsTheQuestTabsAndKeepsTheRecommendedOne)
{
    UIRenewQuestWnd* w = OpenQuests();
    ASSERT_NE(w, nullptr);
    w->SendMsg(w->m_tabStrip, 22, UIRenewQuestWnd::kTabRecommended);
    ASSERT_EQ(ShownRows(*w).size(), 2u);
    RECOMMENDED_QUEST_INFO later;
    later.title = "Mend the Nets";
    g_renewQuestMgr.StoreRecommendedQuestInfo(7, later);
    g_renewQuestMgr.RemoveOngoingQuest(12);

    quest_packets::RefreshQuestWindows();
    EXPECT_EQ(ShownRows(*w).size(), 2u) << "the recommended rows stay";
    w->SendMsg(w->m_tabStrip, 22, UIRenewQuestWnd::kTabActive);
    std::vector<int> shown;
    for (const QuilQuest_ItemWnd* row : ShownRows(*w))
        shown.push_back(row->m_questId);
    EXPECT_EQ(shown, (std::vector<int>{10, 11, 40}));

    // The open request rebuilds every list.
    w->SendMsg(nullptr, UIRenewQuestWnd::kRebuildMsg, 0);
    w->SendMsg(w->m_tabStrip, 22, UIRenewQuestWnd::kTabRecommended);
    EXPECT_EQ(ShownRows(*w).size(), 3u);
}

// The rows colour their texts by list and selection, lay out the recommended list without
// boxes, and draw the category icon from the quest pictures' folder, marked on the
// inactive list.
TEST_F(QuestWindow, RowsColourAndLayOutTheirQuestByList)
{
    ASSERT_TRUE(AddPicture("UIRenewal/questui/icon_quest/ico_mq.bmp", 22, 22));
    ASSERT_TRUE(AddPicture("UIRenewal/questui/icon_quest/ico_mq_inactive.bmp", 22, 22));
    ONGOING_QUEST_INFO labelled = Quest("Reed Harvest", "ico_mq.bmp", 1, "Cut twelve reeds");
    labelled.typeLabel = "Main line";
    g_renewQuestMgr.SetOngoingQuestInfo(10, labelled);
    UIRenewQuestWnd* w = OpenQuests();
    ASSERT_NE(w, nullptr);
    struct Rgb
    {
        int r, g, b;
        bool operator==(const Rgb&) const = default;
    };
    auto colour = [](const UIStaticText2* t) { return Rgb{t->m_red, t->m_green, t->m_blue}; };
    const struct
    {
        int tab;
        Rgb selectedTitle, selectedSummary, otherTitle, otherSummary;
    } cases[] = {
        {0, {29, 109, 255}, {57, 82, 165}, {57, 82, 165}, {57, 82, 165}},
        {1, {29, 109, 255}, {57, 82, 165}, {57, 82, 165}, {57, 82, 165}},
        {2, {55, 75, 144}, {55, 75, 144}, {138, 155, 174}, {138, 155, 174}},
    };
    for (const auto& c : cases)
    {
        w->SendMsg(w->m_tabStrip, 22, c.tab);
        const QuilQuest_ItemWnd& selected = *w->m_rowWnds[0];
        const QuilQuest_ItemWnd& other = *w->m_rowWnds[1];
        ASSERT_TRUE(selected.m_selected) << c.tab;
        ASSERT_FALSE(other.m_selected) << c.tab;
        EXPECT_EQ(colour(selected.m_title), c.selectedTitle) << c.tab;
        EXPECT_EQ(colour(selected.m_summary), c.selectedSummary) << c.tab;
        EXPECT_EQ(colour(other.m_title), c.otherTitle) << c.tab;
        EXPECT_EQ(colour(other.m_summary), c.otherSummary) << c.tab;
        const bool recommended = c.tab == 1;
        EXPECT_EQ(selected.m_tickBox->m_show, recommended ? 0 : 1) << c.tab;
        EXPECT_EQ(selected.m_simpleViewBox->m_show, recommended ? 0 : 1) << c.tab;
        EXPECT_EQ(selected.m_icon->m_x, recommended ? 6 : 25) << c.tab;
        EXPECT_EQ(selected.m_title->m_x, recommended ? 35 : 56) << c.tab;
        EXPECT_EQ(selected.m_title->m_width, recommended ? 225 : 185) << c.tab;
        EXPECT_EQ(selected.m_summary->m_y, recommended ? 21 : 19) << c.tab;
    }

    // Quest 30 heads the inactive list with a main-quest icon; 10 the active one.
    const QuilQuest_ItemWnd& inactive = *w->m_rowWnds[1];
    EXPECT_EQ(inactive.m_title->m_fullText, "Bell Tower");
    EXPECT_NE(UIStaticBitmap::LoadBitmap(inactive.m_icon->m_bitmapName), nullptr) << inactive.m_icon->m_bitmapName;
    EXPECT_NE(inactive.m_icon->m_bitmapName.find("ico_mq_inactive.bmp"), std::string::npos);
    w->SendMsg(w->m_tabStrip, 22, 0);
    const QuilQuest_ItemWnd& active = *w->m_rowWnds[0];
    EXPECT_EQ(active.m_summary->m_fullText, "Cut twelve reeds");
    EXPECT_NE(UIStaticBitmap::LoadBitmap(active.m_icon->m_bitmapName), nullptr) << active.m_icon->m_bitmapName;
    EXPECT_EQ(active.m_icon->m_toolTip, "Main line");
    EXPECT_EQ(w->m_rowWnds[1]->m_icon->m_toolTip, "") << "no category text, no tooltip";

    // A quest the manager does not know leaves the row as it was.
    EXPECT_FALSE(w->m_rowWnds[0]->Set(QuilQuest_ItemWnd::kActive, 999));
    EXPECT_EQ(active.m_title->m_fullText, "Reed Harvest");
    EXPECT_EQ(active.m_questId, 10);
}

// A click on the tab strip switches the list: the top pixel row picks the inactive tab,
// the middle the recommended one, which hides the filters and the tick boxes.
TEST_F(QuestWindow, TheTabStripSwitchesTheListItShows)
{
    UIRenewQuestWnd* w = OpenQuests();
    ASSERT_NE(w, nullptr);
    w->m_tabStrip->OnLBtnDown(10, 0);
    EXPECT_EQ(w->CurrentTab(), 2);
    EXPECT_EQ(w->m_rowWnds[0]->m_title->m_fullText, "Moth Count");
    EXPECT_EQ(w->m_activeButton->m_show, 1);
    EXPECT_EQ(w->m_inactiveButton->m_show, 0);
    w->m_tabStrip->OnLBtnDown(10, 130);
    EXPECT_EQ(w->CurrentTab(), 1);
    EXPECT_EQ(w->m_rowWnds[0]->m_title->m_fullText, "Visit the Mill");
    EXPECT_EQ(w->m_selectAll->m_show, 0);
    EXPECT_EQ(w->m_searchEdit->m_show, 0);
    EXPECT_EQ(w->m_activeButton->m_show, 0);
    EXPECT_EQ(w->m_inactiveButton->m_show, 0);
    w->m_tabStrip->OnLBtnDown(10, 1);
    EXPECT_EQ(w->CurrentTab(), 0);
    EXPECT_EQ(w->m_rowWnds[0]->m_title->m_fullText, "Reed Harvest");
}

// A double click on a row opens the quest's full page beside the quest window, and the
// open page follows the quest picked next.
TEST_F(QuestWindow, ADoubleClickedRowOpensItsQuestBesideTheWindow)
{
    UIRenewQuestWnd* w = OpenQuests();
    ASSERT_NE(w, nullptr);
    w->Move(20, 30);
    w->m_rowWnds[1]->OnLBtnDblClk(5, 5);
    auto* detail = dynamic_cast<UIRenewDetailQuestInfoWnd*>(g_windowMgr.GetWindow(WID_RENEW_DETAIL_QUEST_INFO));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->m_x, 20 + 592);
    EXPECT_EQ(detail->m_y, 30);
    EXPECT_EQ(detail->m_questId, 11);
    EXPECT_FALSE(detail->m_recommended);
    w->m_rowWnds[2]->OnLBtnDown(5, 5);
    EXPECT_EQ(detail->m_questId, 12);
    w->SendMsg(w->m_tabStrip, 22, 1);
    EXPECT_EQ(detail->m_questId, 5);
    EXPECT_TRUE(detail->m_recommended);
}
