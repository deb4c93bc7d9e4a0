#include "windows/quests/UIRenewQuestWnd.h"

#include "controls/buttons/UIBitmapButton.h"
#include "controls/buttons/UICheckBox.h"
#include "controls/gauges/UIQuilQuestScrollBar.h"
#include "controls/lists/UIComboBoxV2Wnd.h"
#include "controls/text/UIEditCtrl_OldList.h"
#include "controls/text/UIStaticText2.h"
#include "controls/text/UIStaticText3.h"
#include "data/quest/CRenewQuestMgr.h"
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

    g_renewQuestMgr.Clear();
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
