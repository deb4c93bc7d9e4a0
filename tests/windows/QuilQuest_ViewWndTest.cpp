#include "windows/quests/QuilQuest_ViewWnd.h"

#include "controls/buttons/UINaviBtnWnd.h"
#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIQuilQuestScrollBar.h"
#include "controls/text/UIStaticText3.h"
#include "data/item/ItemTables.h"
#include "data/quest/CRenewQuestMgr.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/MapAndQuestFixture.h"
#include "ui/UITagTextViewer.h"
#include "windows/items/UIItemCollectionWnd.h"
#include "windows/quests/QuilQuest_NewsCWnd.h"
#include "windows/quests/QuilQuest_OnWnd.h"
#include "windows/quests/QuilQuest_View.h"
#include "windows/quests/UIQuilQuest_RewarditemWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

ONGOING_QUEST_INFO Ongoing(int objectives, std::vector<std::pair<uint32_t, uint32_t>> rewards)
{
    ONGOING_QUEST_INFO q;
    q.title = "Reeds by the Ford";
    q.questFlag = 1;
    q.descriptions = {"Cut reeds for the ferryman."};
    q.detailText1 = "1200";
    q.detailText2 = "800";
    q.objectiveCount = static_cast<int8_t>(objectives);
    for (size_t i = 0; i < 3; ++i)
    {
        auto& o = q.objectives[i];
        o.targetId = 1100 + static_cast<int>(i);
        o.targetName = "Marsh Newt";
        o.minLevel = o.maxLevel = 0;
        o.currentCount = 3;
        o.requiredCount = 5;
    }
    q.rewards = std::move(rewards);
    return q;
}

class QuilQuest_ViewWndTest : public MapAndQuestFixture
{
protected:
    QuilQuest_ViewWndTest()
        : MapAndQuestFixture({{QuilQuest_OnWnd::kCompleteMsg, "done"}, {QuilQuest_OnWnd::kCountMsg, "%s pcs"}})
    {
        data.Write("data\\EventIdNum2ItemDisplayNameTable.txt", "501#Dewberry#\r\n");
        data.Write("data\\EventIdNum2ItemResNameTable.txt", "501#berry_icon#\r\n");
        LoadItemTables();
        pane = new QuilQuest_ViewWnd;
        pane->Create(QuilQuest_ViewWnd::kWidth, QuilQuest_ViewWnd::kHeight);
        Open(WID_RENEW_QUEST, 0, 0, 592, 435)->AddChild(pane);
    }
    ~QuilQuest_ViewWndTest() override { ClearItemTables(); }

    QuilQuest_OnWnd& Page() const { return *pane->m_view->m_ongoing; }

    ScopedRestore<CRenewQuestMgr> quests{g_renewQuestMgr, CRenewQuestMgr()};
    QuilQuest_ViewWnd* pane = nullptr;
};

} // namespace

TEST_F(QuilQuest_ViewWndTest, TheOngoingPageStacksItsSectionsAndReusesRewardLines)
{
    g_renewQuestMgr.SetOngoingQuestInfo(7, Ongoing(2, {{501, 3}, {0, 9}}));
    pane->ShowQuest(7, false, false);
    QuilQuest_OnWnd& page = Page();
    EXPECT_EQ(pane->m_title->m_fullText, "Reeds by the Ford");
    EXPECT_EQ(page.m_show, 1);
    EXPECT_EQ(pane->m_view->m_news->m_show, 0);
    const int monsterY = page.m_description->m_y + page.m_description->m_height + 6;
    EXPECT_EQ(page.m_monsterY, monsterY);
    EXPECT_EQ(page.m_rewardY, monsterY + 2 * 18 + 41);
    EXPECT_EQ(page.m_huntingLines, (std::vector<std::string>{"Marsh Newt ( 3 / 5 )", "Marsh Newt ( 3 / 5 )"}));
    EXPECT_EQ((std::vector<std::string>{page.m_expText, page.m_jobExpText}), (std::vector<std::string>{"1200", "800"}));
    EXPECT_EQ(page.m_height, QuilQuest_OnWnd::kMinHeight) << "a short page is made as high as the view";
    EXPECT_EQ(pane->m_scrollBar->m_show, 0);

    ASSERT_EQ(page.m_rewardLines.size(), 2u);
    const UIQuilQuest_RewarditemWnd* berry = page.m_rewardLines[0];
    EXPECT_EQ((std::vector<int>{berry->m_x, berry->m_y}), (std::vector<int>{30, page.m_rewardY + 84}));
    EXPECT_EQ(berry->m_itemId, 501);
    EXPECT_EQ(berry->m_itemName, "Dewberry");
    EXPECT_EQ(berry->m_iconPath, UIPath("item\\berry_icon.bmp"));
    EXPECT_EQ(berry->m_countText, "3 pcs");
    // A reward without an item shows nothing of the line's last item.
    g_renewQuestMgr.SetOngoingQuestInfo(8, Ongoing(0, {{0, 1}, {501, 2}}));
    pane->ShowQuest(8, false, false);
    ASSERT_EQ(page.m_rewardLines.size(), 2u) << "the lines are reused";
    EXPECT_EQ(page.m_rewardLines[0], berry);
    EXPECT_EQ((std::vector<std::string>{berry->m_itemName, berry->m_iconPath}), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(berry->m_itemId, 0);
    EXPECT_EQ(page.m_rewardLines[1]->m_itemName, "Dewberry");
    EXPECT_EQ(page.m_rewardY, page.m_monsterY + 41) << "no objectives";

    // One reward: the second line is hidden, not removed.
    g_renewQuestMgr.SetOngoingQuestInfo(9, Ongoing(1, {{501, 1}}));
    pane->ShowQuest(9, false, false);
    EXPECT_EQ(page.m_rewardLines.size(), 2u);
    EXPECT_EQ(page.m_rewardLines[1]->m_show, 0);
    EXPECT_EQ(page.m_rewardLines[0]->m_show, 1);
}

TEST_F(QuilQuest_ViewWndTest, HuntingLinesByLevelsAndCountsAndTheCountIsClampedToThreeSlots)
{
    const struct
    {
        int min, max, current, required;
        std::string line;
    } cases[] = {
        {10, 0, 3, 5, "Marsh Newt Lv.10\xA1\xE3 ( 3 / 5 )"},
        {0, 20, 3, 5, "Marsh Newt Lv.20\xA1\xE5 ( 3 / 5 )"},
        {10, 20, 5, 5, "Marsh Newt Lv.10~Lv.20 ( done )"},
        {-1, 20, 1, 0, "Marsh Newt"},
        {0, 0, 0, 2, "Marsh Newt ( 0 / 2 )"},
    };
    for (const auto& c : cases)
    {
        ONGOING_QUEST_INFO q = Ongoing(1, {});
        q.objectives[0].minLevel = static_cast<int16_t>(c.min);
        q.objectives[0].maxLevel = static_cast<int16_t>(c.max);
        q.objectives[0].currentCount = static_cast<int16_t>(c.current);
        q.objectives[0].requiredCount = static_cast<int16_t>(c.required);
        EXPECT_EQ(QuilQuest_OnWnd::HuntingLine(q, 0), c.line) << c.min << " " << c.max;
    }
    // More objectives claimed than there are slots: three lines, the section three rows.
    g_renewQuestMgr.SetOngoingQuestInfo(7, Ongoing(9, {}));
    pane->ShowQuest(7, false, false);
    EXPECT_EQ(Page().m_huntingLines.size(), 3u);
    EXPECT_EQ(Page().m_rewardY, Page().m_monsterY + 3 * 18 + 41);
    g_renewQuestMgr.SetOngoingQuestInfo(8, Ongoing(-2, {}));
    pane->ShowQuest(8, false, false);
    EXPECT_TRUE(Page().m_huntingLines.empty());
}

TEST_F(QuilQuest_ViewWndTest, ALongPageScrollsInStepsWithinItsLengthAndAShowStartsAtTheTop)
{
    std::vector<std::pair<uint32_t, uint32_t>> rewards(10, {501, 1});
    g_renewQuestMgr.SetOngoingQuestInfo(7, Ongoing(3, rewards));
    pane->ShowQuest(7, false, false);
    QuilQuest_View& view = *pane->m_view;
    const int height = Page().m_rewardY + 82 + 40 * 10;
    ASSERT_EQ(Page().m_height, height);
    EXPECT_EQ(view.m_visibleSteps, 338 / 25);
    EXPECT_EQ(view.m_totalSteps, height / 25 + 1);
    EXPECT_EQ(pane->m_scrollBar->m_show, 1);

    EXPECT_EQ(pane->SendMsg(nullptr, 10), 1);
    EXPECT_EQ(Page().m_y, -25);
    EXPECT_EQ(pane->SendMsg(nullptr, 9), 1);
    EXPECT_EQ(pane->SendMsg(nullptr, 9), 0) << "already at the top";
    pane->OnWheel(-120);
    EXPECT_EQ(view.m_position, 1) << "the wheel down is a step down";
    EXPECT_EQ(pane->m_scrollBar->m_pos, 1);
    // The last step never shows past the page's bottom.
    pane->SendMsg(nullptr, 7, 1000);
    EXPECT_EQ(view.m_position, view.m_totalSteps - view.m_visibleSteps);
    EXPECT_EQ(Page().m_y, -(height - 338));

    pane->ShowQuest(7, false, false);
    EXPECT_NE(view.m_position, 0) << "the same quest again changes nothing";
    pane->ShowQuest(7, false, true);
    EXPECT_EQ(view.m_position, 0);
    EXPECT_EQ(Page().m_y, 0);

    pane->ShowQuest(0, false, false);
    EXPECT_EQ(view.m_show, 0);
    EXPECT_EQ(pane->m_title->m_fullText, "");
    EXPECT_EQ(pane->m_questId, 0);
}

TEST_F(QuilQuest_ViewWndTest, TheRecommendedPageStacksItsViewsUnderItsBackground)
{
    RECOMMENDED_QUEST_INFO r;
    r.title = "The Old Ferry";
    r.extraText = "ferry.bmp";
    r.infoLists[0] = {"Line"};
    for (int i = 0; i < 12; ++i)
        r.infoLists[1].push_back("A longer list of lines " + std::to_string(i));
    g_renewQuestMgr.StoreRecommendedQuestInfo(40, r);
    pane->ShowQuest(40, true, false);
    const QuilQuest_NewsCWnd& news = *pane->m_view->m_news;
    EXPECT_EQ(news.m_show, 1);
    EXPECT_EQ(Page().m_show, 0);
    EXPECT_EQ(news.m_background, UIPath("UIRenewal\\questui\\news_quest\\ferry.bmp"));
    EXPECT_EQ(news.m_views[0]->m_height, 136) << "never below its minimum";
    EXPECT_GT(news.m_views[1]->m_height, 88) << "grown to its lines";
    EXPECT_EQ(news.m_views[1]->m_y, 5 + 136 + 5);
    EXPECT_EQ(news.m_views[2]->m_y, news.m_views[1]->m_y + news.m_views[1]->m_height + 5);
    EXPECT_EQ(news.m_height, std::max(338, news.m_views[2]->m_y + 88 + 5));
    EXPECT_EQ(news.m_npcButton->m_show, 0) << "no NPC picture";

    // Shown again with short lists, the views shrink back and the page with them.
    r.infoLists[1] = {"Short"};
    g_renewQuestMgr.StoreRecommendedQuestInfo(40, r);
    pane->ShowQuest(40, true, true);
    EXPECT_EQ(news.m_views[1]->m_height, 88);
    EXPECT_EQ(news.m_height, 338);
    EXPECT_EQ(pane->m_scrollBar->m_show, 0);
}

TEST_F(QuilQuest_ViewWndTest, ARewardClickOpensTheItemsDescriptionAndASecondClickClosesIt)
{
    UIWindowFactory::Register(WID_ITEM_COLLECTION,
                              [](const UIWindowIdRow&) -> UIWindow* { return new UIItemCollectionWnd(WID_ITEM_COLLECTION); });
    g_renewQuestMgr.SetOngoingQuestInfo(7, Ongoing(0, {{501, 3}, {0, 1}}));
    pane->ShowQuest(7, false, false);
    UIQuilQuest_RewarditemWnd* line = Page().m_rewardLines[0];
    line->OnLBtnUp(5, 5);
    auto* description = dynamic_cast<UIItemCollectionWnd*>(g_windowMgr.GetWindow(WID_ITEM_COLLECTION));
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->Item().GetItemId(), 501);
    line->OnLBtnUp(5, 5);
    EXPECT_FALSE(WindowOpen(WID_ITEM_COLLECTION));
    Page().m_rewardLines[1]->OnLBtnUp(5, 5);
    EXPECT_FALSE(WindowOpen(WID_ITEM_COLLECTION)) << "a line without an item opens nothing";
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    TestAccess<UIWindowFactory>::Remove(WID_ITEM_COLLECTION);
}

TEST_F(QuilQuest_ViewWndTest, ThePagesDrawTheirTextsInTheirOwnColours)
{
    // The texts of a view are drawn word by word by its line windows: the colour of a line
    // is the one its first word was drawn in.
    const auto colourOf = [this](const std::string& line) -> int64_t {
        for (const TextDraw& d : text.draws)
            if (!d.text.empty() && line.rfind(d.text, 0) == 0)
                return d.colour;
        return -1;
    };
    RECOMMENDED_QUEST_INFO r;
    r.title = "The Old Ferry";
    r.infoLists[0] = {"Ferry"};
    r.infoLists[2] = {"Mind the tide"};
    g_renewQuestMgr.StoreRecommendedQuestInfo(40, r);
    pane->ShowQuest(40, true, false);
    text.draws.clear();
    pane->DoDraw(1);
    // Red as the text service takes it, red in the lowest byte.
    EXPECT_EQ(colourOf("Mind the tide"), 0x0000FF) << "the warning under the picture is red";
    EXPECT_EQ(colourOf("Ferry"), 0x000000);

    g_renewQuestMgr.SetOngoingQuestInfo(7, Ongoing(0, {}));
    pane->ShowQuest(7, false, false);
    text.draws.clear();
    pane->DoDraw(1);
    EXPECT_EQ(colourOf("Cut reeds for the ferryman."), 0x38302E) << "slate grey, red 2E, green 30, blue 38";
}
