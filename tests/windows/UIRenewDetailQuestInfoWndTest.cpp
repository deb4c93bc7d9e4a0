#include "windows/quests/UIRenewDetailQuestInfoWnd.h"

#include "controls/common/ControlBitmaps.h"
#include "controls/gauges/UIRenewQuestScrollBar.h"
#include "controls/pictures/UIStaticBitmap.h"
#include "controls/text/UIStaticText.h"
#include "data/item/ITEM_DESC.h"
#include "data/item/ItemTables.h"
#include "data/quest/CRenewQuestMgr.h"
#include "tests/controls/SurfacePixel.h"
#include "tests/support/ScopedRestore.h"
#include "tests/windows/MapAndQuestFixture.h"
#include "ui/UIWindowMgr.h"
#include "windows/quests/UIOngoingQuestScrollWnd.h"
#include "windows/quests/UIRecommededQuestScrollWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
    int firstLine = -1;
    for (const UIWindow* child : pane.m_children)
        if (const auto* picture = dynamic_cast<const UIStaticBitmap*>(child);
            picture && picture->m_bitmapName.ends_with("img_line.bmp") && firstLine < 0)
            firstLine = picture->m_y;
    EXPECT_EQ(firstLine, 18 + 30 + 18) << "the first line stands under the description";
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

// A reward item shows its frame, its icon by resource name, its name and its count; a
// reward without an item shows only its frame and the next one stands on the same line.
TEST_F(QuestDetailWindow, RewardItemsShowIconNameAndCountInTheirFrames)
{
    ITEM_DESC& desc = ItemDescEntry(7001);
    desc.identifiedResourceName = "lantern";
    desc.identifiedDisplayName = "Oil Lamp";
    ONGOING_QUEST_INFO q;
    q.title = "Lamp Lighter";
    q.detailText1 = "1200";
    q.rewards = {{0, 1}, {7001, 3}};
    g_renewQuestMgr.SetOngoingQuestInfo(8, q);
    UIRenewDetailQuestInfoWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SetQuest(8, false);

    // What the page holds, by content position.
    std::vector<std::pair<std::pair<int, int>, std::string>> texts, pictures;
    for (const auto& [child, at] : w->m_ongoingPane->m_positions)
        if (const auto* label = dynamic_cast<const UIStaticText*>(child))
            texts.push_back({at, label->m_fullText});
        else if (const auto* picture = dynamic_cast<const UIStaticBitmap*>(child))
            pictures.push_back({at, picture->m_bitmapName});
    auto at = [](const auto& list, const std::string& what)
    {
        for (const auto& [pos, name] : list)
            if (name == what)
                return pos;
        return std::pair{-1000, -1000};
    };
    std::vector<int> frameYs;
    for (const auto& [pos, name] : pictures)
        if (name == UIPath("renew_questui\\img_questIocn.bmp"))
        {
            EXPECT_EQ(pos.first, 109);
            frameYs.push_back(pos.second);
        }
    ASSERT_EQ(frameYs.size(), 2u);
    EXPECT_EQ(frameYs[0], frameYs[1]) << "the empty reward takes no line";
    const int y = frameYs[0];
    EXPECT_EQ(at(pictures, UIPath("item\\lantern.bmp")), (std::pair{116, y + 7}));
    EXPECT_EQ(at(texts, "Oil Lamp"), (std::pair{154, y + 5}));
    EXPECT_EQ(at(texts, "3 pcs"), (std::pair{154, y + 20}));
    const std::pair<int, int> exp = at(texts, "1200");
    EXPECT_EQ(exp.first, 109);
    EXPECT_EQ(at(texts, "EXP"), (std::pair{32, exp.second}));
    ClearItemTables();
}

// The page's slim bar draws its arrows and thumb only while the page is longer than the
// window; a short page leaves the bar see-through.
TEST_F(QuestDetailWindow, TheSlimBarShowsOnlyWhileThePageScrolls)
{
    AddPicture("renew_questui/bt_scrollbar_arrow_upper.bmp", 7, 3, 0xFFFF0000);
    AddPicture("renew_questui/bt_scrollbar_arrow_down.bmp", 7, 3, 0xFF00FF00);
    AddPicture("renew_questui/bt_scrollBar_up.bmp", 9, 4, 0xFF0000FF);
    AddPicture("renew_questui/bt_scrollBar_down.bmp", 9, 4, 0xFF000000);
    ONGOING_QUEST_INFO shortQuest;
    shortQuest.title = "Lamp Lighter";
    g_renewQuestMgr.SetOngoingQuestInfo(8, shortQuest);
    ONGOING_QUEST_INFO longQuest = shortQuest;
    longQuest.rewards.assign(12, {0, 1});
    for (int i = 0; i < 40; ++i)
        longQuest.descriptions.push_back("Line " + std::to_string(i));
    g_renewQuestMgr.SetOngoingQuestInfo(9, longQuest);
    UIRenewDetailQuestInfoWnd* w = Open();
    ASSERT_NE(w, nullptr);

    w->SetQuest(8, false);
    UIScrollBar* bar = w->m_ongoingPane->m_vBar;
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(dynamic_cast<UIRenewQuestScrollBar*>(bar), nullptr);
    bar->OnDraw();
    ASSERT_NE(bar->m_surface, nullptr);
    EXPECT_EQ(SurfacePixel(*bar, 1, 0), 0xFF00FFu) << "nothing to scroll";

    w->SetQuest(9, false);
    bar = w->m_ongoingPane->m_vBar;
    ASSERT_NE(bar, nullptr);
    bar->OnDraw();
    ASSERT_NE(bar->m_surface, nullptr);
    EXPECT_EQ(SurfacePixel(*bar, 1, 0), 0xFF0000u) << "the upper arrow";
    EXPECT_EQ(SurfacePixel(*bar, 1, bar->m_height - 4), 0x00FF00u) << "the lower arrow";
    EXPECT_EQ(SurfacePixel(*bar, 0, 3), 0x0000FFu) << "the thumb starts below the upper arrow";
}
