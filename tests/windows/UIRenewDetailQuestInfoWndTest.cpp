#include "windows/quests/UIRenewDetailQuestInfoWnd.h"

#include "controls/text/UIStaticText.h"
#include "data/quest/CRenewQuestMgr.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/ScopedRestore.h"
#include "tests/windows/MapAndQuestFixture.h"
#include "ui/UIWindowMgr.h"
#include "windows/quests/UIOngoingQuestScrollWnd.h"
#include "windows/quests/UIRecommededQuestScrollWnd.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

class QuestDetailWindow : public MapAndQuestFixture
{
protected:
    QuestDetailWindow()
        : MapAndQuestFixture({{2030, "done"}, {2195, "Due"}, {3404, "EXP"}, {3405, "JEXP"}, {182, "%s pcs"}})
    {
        AddPicture("renew_questui/img_line.bmp", 330, 4);
        AddPicture("renew_questui/img_questIocn.bmp", 40, 36);
    }

    UIRenewDetailQuestInfoWnd* Open()
    {
        return dynamic_cast<UIRenewDetailQuestInfoWnd*>(g_windowMgr.MakeWindow(WID_RENEW_DETAIL_QUEST_INFO));
    }

    ScopedRestore<CRenewQuestMgr> quests{g_renewQuestMgr, CRenewQuestMgr()};
};

ONGOING_QUEST_INFO::Objective Target(const char* name, int lo, int hi, int current, int required)
{
    ONGOING_QUEST_INFO::Objective o;
    o.targetId = 1200;
    o.targetName = name;
    o.minLevel = static_cast<int16_t>(lo);
    o.maxLevel = static_cast<int16_t>(hi);
    o.currentCount = static_cast<int16_t>(current);
    o.requiredCount = static_cast<int16_t>(required);
    return o;
}

} // namespace

// The counters name each target with its level range and count; the deadline line shows
// only from 1971 on; with no description the first separator sits one line below.
TEST_F(QuestDetailWindow, TheOngoingPageListsTargetsAndTheDeadline)
{
    ONGOING_QUEST_INFO q;
    q.title = "Lamp Lighter";
    q.objectiveCount = 3;
    q.objectives[0] = Target("Glow Moth", -1, 20, 2, 5);
    q.objectives[1] = Target("Dusk Bat", 3, 9, 4, 4);
    q.objectives[2] = Target("Wick Imp", 7, 0, 0, 0);
    q.endYear = 2027;
    q.endMonth = 1;
    q.endDay = 2;
    q.endHour = 3;
    q.endMinute = 4;
    q.rewards = {{0, 1}, {0, 2}};
    g_renewQuestMgr.SetOngoingQuestInfo(8, q);

    UIRenewDetailQuestInfoWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_x, (1024 - 342) / 2) << "centred without the quest window";
    w->SetQuest(8, false);
    const UIOngoingQuestScrollWnd& pane = *w->m_ongoingPane;
    EXPECT_EQ(pane.m_show, 1);
    EXPECT_EQ(w->m_recommendedPane->m_show, 0);
    ASSERT_EQ(pane.m_counters.size(), 3u);
    EXPECT_EQ(pane.m_counters[0]->m_fullText, "Glow Moth ( 2 / 5 )");
    EXPECT_EQ(pane.m_counters[1]->m_fullText, "Dusk Bat Lv.3~Lv.9 ( done )");
    EXPECT_EQ(pane.m_counters[2]->m_fullText.rfind("Wick Imp Lv.7", 0), 0u) << "no counter without a count";
    EXPECT_EQ(pane.m_counters[2]->m_fullText.find('('), std::string::npos);
    EXPECT_EQ(pane.m_separatorY, 18 + 30 + 18);
    EXPECT_EQ(w->m_deadline, "Due [2027/01/02 03:04]");

    // The count moves on; message 23 refreshes the counters.
    ONGOING_QUEST_INFO moved = q;
    moved.objectives[0].currentCount = 3;
    g_renewQuestMgr.SetOngoingQuestInfo(8, moved);
    w->SendMsg(nullptr, 23);
    EXPECT_EQ(pane.m_counters[0]->m_fullText, "Glow Moth ( 3 / 5 )");

    q.endYear = 1970;
    g_renewQuestMgr.SetOngoingQuestInfo(9, q);
    w->SetQuest(9, false);
    EXPECT_EQ(w->m_deadline, "");
}

// An ongoing quest without a title shows the error box and leaves the window as it was;
// a recommended quest shows its own pane.
TEST_F(QuestDetailWindow, AnUnknownQuestLeavesTheWindowAsItWas)
{
    ONGOING_QUEST_INFO q;
    q.title = "Lamp Lighter";
    g_renewQuestMgr.SetOngoingQuestInfo(8, q);
    RECOMMENDED_QUEST_INFO r;
    r.title = "Visit the Mill";
    r.extraText = "mill.bmp";
    r.infoLists[0] = {"The mill turns by the river."};
    g_renewQuestMgr.StoreRecommendedQuestInfo(3, r);

    UIRenewDetailQuestInfoWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SetQuest(8, false);
    w->SetQuest(77, false);
    const auto shown = BoxesButMissingPictures();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Not found Quest Info = 77");
    EXPECT_EQ(w->m_questId, 8);

    w->SetQuest(3, true);
    EXPECT_TRUE(w->m_recommended);
    EXPECT_EQ(w->m_ongoingPane->m_show, 0);
    EXPECT_EQ(w->m_recommendedPane->m_show, 1);
    EXPECT_NE(w->m_picture.find("mill.bmp"), std::string::npos);
    w->SendMsg(nullptr, 6, UIFrameWnd::kCloseButtonId);
    g_windowMgr.OnProcess();
    EXPECT_FALSE(WindowOpen(WID_RENEW_DETAIL_QUEST_INFO));
}

// A recommended quest's two text blocks lie on their paper at half opacity: the white back
// shows through a black and a blue sheet.
TEST_F(QuestDetailWindow, TheRecommendedPaperIsLaidOverTheBackAtHalfOpacity)
{
    AddPicture("renew_questui/bg_questSub2.bmp", 342, 450, 0xFFFFFFFF);
    AddPicture("renew_questui/bg_quest01.bmp", 16, 8, 0xFF000000);
    AddPicture("renew_questui/bg_quest02.bmp", 16, 8, 0xFF0000FF);
    RECOMMENDED_QUEST_INFO r;
    r.title = "Visit the Mill";
    g_renewQuestMgr.StoreRecommendedQuestInfo(3, r);
    UIRenewDetailQuestInfoWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SetQuest(3, true);
    w->OnDraw();
    ASSERT_NE(w->m_surface, nullptr);
    EXPECT_EQ(SurfacePixel(*w, 5, 100), 0xFFFFFFu) << "beside the paper";
    EXPECT_EQ(SurfacePixel(*w, 9, 100), 0x7F7F7Fu);
    EXPECT_EQ(SurfacePixel(*w, 332, 207), 0x7F7F7Fu);
    EXPECT_EQ(SurfacePixel(*w, 333, 100), 0xFFFFFFu);
    EXPECT_EQ(SurfacePixel(*w, 9, 283), 0x7F7FFFu);
    EXPECT_EQ(SurfacePixel(*w, 216, 374), 0x7F7FFFu);
    EXPECT_EQ(SurfacePixel(*w, 217, 374), 0xFFFFFFu);
}
