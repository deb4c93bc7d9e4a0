#include "windows/quests/UIQuestDisplay.h"

#include "data/quest/CRenewQuestMgr.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/MapAndQuestFixture.h"
#include "ui/InterfaceStyle.h"
#include "ui/UIRectInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

ONGOING_QUEST_INFO TrackedQuest(const std::string& title, int objectives, bool tracked = true)
{
    ONGOING_QUEST_INFO q;
    q.title = title;
    q.questFlag = 1;
    q.simpleView = tracked ? 1 : 0;
    q.objectiveCount = static_cast<int8_t>(objectives);
    for (int i = 0; i < 3; ++i)
    {
        auto& o = q.objectives[static_cast<size_t>(i)];
        o.targetId = 1000 + i;
        o.targetName = "Wisp";
        o.minLevel = o.maxLevel = 0;
        o.currentCount = 3;
        o.requiredCount = 5;
    }
    return q;
}

class UIQuestDisplayTest : public MapAndQuestFixture
{
protected:
    UIQuestDisplayTest() : MapAndQuestFixture({{UIQuestDisplay::kCompleteMsg, "done"}}) { g_renewQuestMgr.ClearOngoingQuests(); }
    ~UIQuestDisplayTest() override
    {
        g_renewQuestMgr.ClearOngoingQuests();
        InterfaceStyle::Set(-1);
    }
    UIQuestDisplay* Display()
    {
        g_windowMgr.MakeWindow(WID_QUEST_DISPLAY);
        return dynamic_cast<UIQuestDisplay*>(g_windowMgr.GetWindow(WID_QUEST_DISPLAY));
    }
};

TEST_F(UIQuestDisplayTest, ObjectiveLinesShowLevelsAndCounts)
{
    struct Case
    {
        int16_t min, max, current, required;
        std::string line;
    };
    const Case cases[] = {
        {0, 0, 3, 5, "Wisp ( 3 / 5 )"},
        {0, 50, 3, 5, "Wisp Lv.50\xA1\xE5 ( 3 / 5 )"},
        {30, 0, 3, 5, "Wisp Lv.30\xA1\xE3 ( 3 / 5 )"},
        {30, 50, 3, 5, "Wisp Lv.30~Lv.50 ( 3 / 5 )"},
        {-1, 50, 3, 5, "Wisp ( 3 / 5 )"},
        {0, 0, 5, 5, "Wisp ( done )"},
        {0, 0, 0, 0, ""},
    };
    for (const Case& c : cases)
    {
        ONGOING_QUEST_INFO q = TrackedQuest("t", 1);
        auto& o = q.objectives[0];
        o.minLevel = c.min, o.maxLevel = c.max, o.currentCount = c.current, o.requiredCount = c.required;
        EXPECT_EQ(UIQuestDisplay::ObjectiveLine(q, 0), c.line) << c.min << "," << c.max;
    }
    EXPECT_EQ(UIQuestDisplay::EntryHeight(TrackedQuest("t", 0)), 40);
    EXPECT_EQ(UIQuestDisplay::EntryHeight(TrackedQuest("t", 1)), 50);
    EXPECT_EQ(UIQuestDisplay::EntryHeight(TrackedQuest("t", 3)), 80);
    EXPECT_EQ(UIQuestDisplay::EntryHeight(TrackedQuest("t", 9)), 40);
}

TEST_F(UIQuestDisplayTest, DrawsFiveTrackedQuestsInIdOrder)
{
    InterfaceStyle::Set(1);
    UIQuestDisplay* display = Display();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->m_x, 829) << "the renewal layout's place";
    EXPECT_EQ(display->m_y, 253);
    display->OnDraw();
    EXPECT_EQ(display->m_drawnHeight, 0);

    g_renewQuestMgr.SetOngoingQuestInfo(1, TrackedQuest("First", 1));
    g_renewQuestMgr.SetOngoingQuestInfo(2, TrackedQuest("Hidden", 1, false));
    g_renewQuestMgr.SetOngoingQuestInfo(3, TrackedQuest("", 0));
    g_renewQuestMgr.SetOngoingQuestInfo(4, TrackedQuest(std::string(31, 'x'), 2));
    g_renewQuestMgr.SetOngoingQuestInfo(5, TrackedQuest(std::string(30, 'y'), 9)); // a count past the slots
    g_renewQuestMgr.SetOngoingQuestInfo(6, TrackedQuest("Sixth", 1));
    g_renewQuestMgr.SetOngoingQuestInfo(7, TrackedQuest("Seventh", 1));
    text.draws.clear();
    display->OnDraw();
    EXPECT_EQ(display->m_drawnHeight, 50 + 40 + 80 + 40 + 50);
    std::vector<std::string> texts = text.Texts();
    auto has = [&](const std::string& s) { return std::find(texts.begin(), texts.end(), s) != texts.end(); };
    EXPECT_TRUE(has("Unknown Quest, ID = 3"));
    EXPECT_TRUE(has(std::string(30, 'x') + "..."));
    EXPECT_TRUE(has(std::string(30, 'y')));
    EXPECT_FALSE(has("Hidden"));
    EXPECT_TRUE(has("Sixth"));
    EXPECT_FALSE(has("Seventh")) << "five at most";
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Wisp ( 3 / 5 )"), 2 * (1 + 2 + 1))
        << "a count past three draws no objectives";
}

TEST_F(UIQuestDisplayTest, AQuestTheDescriptionsMadeIsTrackedUntilTheServerSaysOtherwise)
{
    // An entry the quest descriptions made on their own keeps every default: active and
    // shown.
    ONGOING_QUEST_INFO made;
    made.title = "Lanternwake";
    g_renewQuestMgr.SetOngoingQuestInfo(8, made);
    UIQuestDisplay* display = Display();
    ASSERT_NE(display, nullptr);
    text.draws.clear();
    display->OnDraw();
    const std::vector<std::string> texts = text.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Lanternwake"), texts.end());
}

TEST_F(UIQuestDisplayTest, RightClickBandsAndTheMenuActOnTheQuestClicked)
{
    g_renewQuestMgr.SetOngoingQuestInfo(10, TrackedQuest("Ten", 1));  // 0 .. 50
    g_renewQuestMgr.SetOngoingQuestInfo(20, TrackedQuest("Twenty", 2)); // 50 .. 130
    UIQuestDisplay* display = Display();
    ASSERT_NE(display, nullptr);
    struct Band
    {
        int y, classic, renewal;
    };
    const Band bands[] = {{0, 10, 10}, {10, 10, 10}, {11, -1, 10}, {45, -1, 10}, {46, -1, -1},
                          {47, 20, 20}, {60, 20, 20}, {61, -1, 20}, {125, -1, 20}, {126, -1, -1}};
    for (const Band& b : bands)
    {
        InterfaceStyle::Set(0);
        EXPECT_EQ(display->HitTestQuest(b.y), b.classic) << b.y;
        InterfaceStyle::Set(1);
        EXPECT_EQ(display->HitTestQuest(b.y), b.renewal) << b.y;
    }

    InterfaceStyle::Set(0);
    // Classic: the menu shows and delete goes to the quest clicked, though a quest was
    // added before it meanwhile.
    display->OnRBtnUp(5, 50);
    ASSERT_EQ(display->m_menuEntries.size(), 2u);
    EXPECT_NE(g_windowMgr.GetWindow(WID_MENU), nullptr);
    g_renewQuestMgr.SetOngoingQuestInfo(5, TrackedQuest("Five", 0));
    display->SendMsg(nullptr, 48, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0xB6, 0x02, 20, 0, 0, 0, 0}));
    display->OnRBtnUp(5, 300);
    EXPECT_EQ(display->m_hoveredQuestId, -1);
    display->SendMsg(nullptr, 48, 1);
    EXPECT_EQ(sent.size(), 1u) << "nothing clicked, nothing sent";
}

} // namespace

TEST_F(UIQuestDisplayTest, ItsShownStateIsTheSavedSwitchOfItsLayoutRecord)
{
    // The saved switch on (its default): the tracker made on a map start shows.
    UIRectInfo& record = g_windowMgr.Layout(LAYOUT_QUEST_DISPLAY);
    record.x = 0;
    record.extras[0] = 1;
    UIQuestDisplay* display = Display();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->m_show, 1);
    display->SetShow(0);
    display->SaveInfo();
    EXPECT_EQ(record.extras[0], 0) << "the switch follows the window";
    EXPECT_EQ(record.x, 0) << "the record's place is left alone";
    TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    record.extras[0] = 0;
    EXPECT_EQ(Display()->m_show, 0) << "a switch saved off keeps it hidden";
}
