// The skill window (37) over a small skill tree: tabs, the tree's raises with their
// prerequisites, Apply's requests, the simple view's rows and heights, the pin, the
// use-level arrows and the hit tests.
#include "windows/skills/UINewSkillListWnd.h"
#include "app/CMouse.h"
#include "controls/buttons/UIBitmapButton.h"
#include "controls/lists/UITabControl.h"
#include "foundation/language/LanguageGlobals.h"
#include "foundation/text/MsgStringTable.h"
#include "platform/ui/WindowMessages.h"
#include "tests/support/ScopeExit.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ChatWindowsFixture.h"
#include "ui/UIRectInfo.h"
#include "windows/skills/SkillWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

CSkillInfo TreeSkill(int id, int pos, int level, int maxLevel, int raisable,
                     std::vector<CSkillInfo::NeedSkill> needs = {})
{
    CSkillInfo s;
    s.skillId = id;
    s.type = 16;
    s.idName = "SKILL_" + std::to_string(id);
    s.treePos = pos;
    s.level = level;
    s.baseLevel = static_cast<int16_t>(level);
    s.maxLevel = maxLevel;
    s.raisable = raisable;
    s.upgradable = level < maxLevel ? 1 : 0;
    s.needSkills = std::move(needs);
    return s;
}

class SkillListWindow : public ChatWindowsFixture
{
protected:
    void SetUp() override
    {
        SkillWindows::RegisterWindowClasses();
        CPlayerSkillBundle& b = g_sessionMgr.m_playerSkills;
        // Tab 0: 1 (cell 0, learned 1), 2 needs 1 at 3 (cell 1), 3 needs 4 then 1 (cell 2),
        // 4 cannot be learned (cell 8), 5 far down (cell 50). Tab 2 (ids 2000..): one skill.
        b.AddTreeSkill(0, TreeSkill(1, 0, 1, 10, 1));
        b.AddTreeSkill(0, TreeSkill(2, 1, 0, 5, 1, {{1, 3}}));
        b.AddTreeSkill(0, TreeSkill(3, 2, 0, 5, 1, {{4, 1}, {1, 2}}));
        b.AddTreeSkill(0, TreeSkill(4, 8, 0, 1, 0));
        b.AddTreeSkill(0, TreeSkill(5, 50, 2, 5, 1));
        b.AddTreeSkill(2, TreeSkill(2001, 0, 0, 3, 1, {{1, 4}}));
        g_sessionMgr.m_plainParams[12] = 5;
    }
    void TearDown() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(SkillWindows::RegisterWindowClasses);
        g_sessionMgr.m_playerSkills = CPlayerSkillBundle{};
        g_sessionMgr.m_plainParams[12] = 0;
    }
    UINewSkillListWnd* Open()
    {
        auto* w = dynamic_cast<UINewSkillListWnd*>(g_windowMgr.MakeWindow(UINewSkillListWnd::kWindowId));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // The centre of a tree cell c (0..41) in window coordinates.
    static int CellX(int c) { return (c % 7) * 68 + 80; }
    static int CellY(int c) { return (c / 7) * 56 + 50; }
    void ClickCell(UINewSkillListWnd* w, int c)
    {
        w->OnMouseHover(CellX(c), CellY(c));
        w->OnLBtnDown(CellX(c), CellY(c));
        w->OnLBtnUp(CellX(c), CellY(c));
    }
    std::vector<int> RaiseRequests() const
    {
        std::vector<int> ids;
        for (const ChatGameModeStub::Sent& s : mode.sent)
            if (s.msg == UINewSkillListWnd::kRaiseModeMsg)
                ids.push_back(static_cast<int>(s.a));
        return ids;
    }
    ScopedRestore<int> simple{g_sessionMgr.m_isSimpleSkillWnd, 0};
};

TEST_F(SkillListWindow, OpensAsATreeWithItsJobTabsAndTheOtherTabLast)
{
    UINewSkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_width, 560);
    EXPECT_EQ(w->m_height, 400);
    ASSERT_EQ(w->Tabs()->GetTabCount(), 3);
    EXPECT_EQ(w->BundleTabOf(0), 0);
    EXPECT_EQ(w->BundleTabOf(1), 2);
    EXPECT_EQ(w->BundleTabOf(2), -1);
    EXPECT_EQ(w->Tabs()->m_tabNames[2], "m1093");
    // The last job tab added is the current one; cell 50 needs a scroll of 8 rows in all.
    EXPECT_EQ(w->CurrentTab(), 1);
    w->SendMsg(nullptr, 6, UINewSkillListWnd::kTabKey);
    EXPECT_EQ(w->CurrentTab(), 2);
    w->SendMsg(nullptr, 6, UINewSkillListWnd::kTabKey);
    EXPECT_EQ(w->CurrentTab(), 0);
    EXPECT_EQ(w->PointsLeft(), 5);
    EXPECT_TRUE(w->ApplyButton()->m_disabled);
}

TEST_F(SkillListWindow, AClickThroughTheWindowManagerRaisesTheSkill)
{
    UINewSkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->Tabs()->SetCurTab(0);
    const int x = w->m_x + CellX(1), y = w->m_y + CellY(1);
    const auto pass = [this] {
        clock.Advance(10);
        g_mouse.Update();
        g_windowMgr.ProcessInput();
    };
    g_mouse.OnMessage(platform::WM_MOUSEMOVE, 0, x, y);
    for (int i = 0; i < 3; ++i)
        pass();
    g_mouse.OnMessage(platform::WM_LBUTTONDOWN, 0, x, y);
    pass();
    pass();
    g_mouse.OnMessage(platform::WM_LBUTTONUP, 0, x, y);
    pass();
    pass();
    EXPECT_EQ(w->PendingTarget(2), 1);
    EXPECT_EQ(w->PendingTarget(1), 3);
    g_mouse.ClearButtons();
}

TEST_F(SkillListWindow, AClickRaisesTheSkillAndItsMissingPrerequisiteAndApplySendsOneRequestPerLevel)
{
    UINewSkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->Tabs()->SetCurTab(0);
    ClickCell(w, 1); // skill 2 needs skill 1 at 3; skill 1 is at 1
    EXPECT_EQ(w->PendingTarget(1), 3);
    EXPECT_EQ(w->PendingTarget(2), 1);
    EXPECT_EQ(w->PointsLeft(), 2);
    EXPECT_TRUE(w->Pending());
    EXPECT_FALSE(w->ApplyButton()->m_disabled);
    // The prerequisite is already aimed high enough: a second click raises the skill alone.
    ClickCell(w, 1);
    EXPECT_EQ(w->PendingTarget(2), 2);
    EXPECT_EQ(w->PointsLeft(), 1);

    mode.boxAnswer = 179; // no: nothing is sent
    w->SendMsg(nullptr, 6, UINewSkillListWnd::kApply);
    EXPECT_TRUE(RaiseRequests().empty());
    ASSERT_EQ(mode.boxes.size(), 1u);
    EXPECT_EQ(mode.boxes[0], "m1377");

    mode.boxAnswer = 182;
    w->SendMsg(nullptr, 6, UINewSkillListWnd::kApply);
    EXPECT_EQ(RaiseRequests(), (std::vector<int>{1, 1, 2, 2}));
    // The refresh after Apply drops what was kept in the window.
    EXPECT_FALSE(w->Pending());
    EXPECT_TRUE(w->PendingRaises().empty());
    EXPECT_EQ(w->PointsLeft(), 5);
}

TEST_F(SkillListWindow, APrerequisiteThatCannotBeLearnedSpendsNothingEvenAfterAnotherWasRaised)
{
    UINewSkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->Tabs()->SetCurTab(0);
    // Skill 3's marks walk skill 1 (raisable) before skill 4 (not learnable).
    ClickCell(w, 2);
    ASSERT_EQ(w->Marks().size(), 3u);
    EXPECT_EQ(w->Marks()[0].first, 1);
    EXPECT_EQ(w->Marks()[1].first, 4);
    EXPECT_EQ(w->PointsLeft(), 5);
    EXPECT_TRUE(w->PendingRaises().empty());
    EXPECT_FALSE(w->Pending());
    EXPECT_TRUE(w->ApplyButton()->m_disabled);
}

TEST_F(SkillListWindow, NothingIsRaisedWithoutPointsOrWhileTheMarksArePinned)
{
    UINewSkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->Tabs()->SetCurTab(0);
    w->OnRBtnUp(CellX(0), CellY(0));
    EXPECT_TRUE(w->Pinned());
    ClickCell(w, 0);
    EXPECT_EQ(w->PointsLeft(), 5);
    // A second right click on the same skill lets go.
    w->OnRBtnUp(CellX(0), CellY(0));
    EXPECT_FALSE(w->Pinned());
    ClickCell(w, 0);
    EXPECT_EQ(w->PendingTarget(1), 2);

    g_sessionMgr.m_plainParams[12] = 0;
    w->SendMsg(nullptr, UINewSkillListWnd::kRefreshMsg);
    ClickCell(w, 0);
    EXPECT_TRUE(w->PendingRaises().empty());
    EXPECT_FALSE(w->RaiseSkill(1));
}

TEST_F(SkillListWindow, TheHighestLevelStopsTheClickedSkillAndAPrerequisiteOnAnotherTabIsHighlighted)
{
    g_sessionMgr.m_playerSkills.treeTabs[0].front().baseLevel = 10; // skill 1 at its highest
    UINewSkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->Tabs()->SetCurTab(0);
    ClickCell(w, 0);
    EXPECT_TRUE(w->PendingRaises().empty());
    // Tab 2's skill needs skill 1, which lives on the first job tab.
    w->Tabs()->SetCurTab(1);
    w->OnMouseHover(CellX(0), CellY(0));
    EXPECT_EQ(w->Tabs()->m_tabColors[0], 0xE1E7FC);
    EXPECT_EQ(w->Tabs()->m_tabColors[1], -1);
    w->OnRBtnUp(5, 300); // nothing there: the marks and highlights go
    EXPECT_TRUE(w->Marks().empty());
    EXPECT_EQ(w->Tabs()->m_tabColors[0], -1);
}

TEST_F(SkillListWindow, TheSimpleViewIs330WideAndItsHeightSnapsToRows)
{
    UINewSkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->SendMsg(nullptr, 6, UIFrameWnd::kMiniButtonId);
    EXPECT_EQ(g_sessionMgr.m_isSimpleSkillWnd, 1);
    EXPECT_EQ(w->m_width, 330);
    const struct
    {
        int asked, height, rows;
    } cases[] = {{500, 400, 10}, {400, 400, 10}, {399, 400, 10}, {369, 400, 10},
                 {368, 368, 9},  {340, 368, 9},  {100, 112, 1},  {0, 48, 0}};
    for (const auto& c : cases)
    {
        w->SendMsg(nullptr, 14, 3, 330, c.asked);
        EXPECT_EQ(w->m_height, c.height) << c.asked;
        EXPECT_EQ(w->VisibleRows(), c.rows) << c.asked;
    }
    // Other resize modes are not this window's.
    w->SendMsg(nullptr, 14, 1, 330, 200);
    EXPECT_EQ(w->m_height, 48);
    // Back to the tree view.
    w->SendMsg(nullptr, 6, UIFrameWnd::kMiniButtonId);
    EXPECT_EQ(w->m_width, 560);
    EXPECT_EQ(w->m_height, 400);
}

TEST_F(SkillListWindow, SimpleViewSkillUpsRaiseTheRowAndApplySendsTheDifference)
{
    g_sessionMgr.m_isSimpleSkillWnd = 1;
    UINewSkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->Tabs()->SetCurTab(0);
    ASSERT_EQ(w->m_width, 330);
    // Rows 0..4 hold skills 1..5; every one below its highest shows its button.
    EXPECT_EQ(w->SkillUpButton(0)->m_x, 78);
    EXPECT_EQ(w->SkillUpButton(0)->m_y, 48 - 14);
    EXPECT_EQ(w->SkillUpButton(3)->m_x, 78); // skill 4: the list ignores the learnable flag
    EXPECT_EQ(w->SkillUpButton(6)->m_x, -200);
    w->SendMsg(nullptr, 6, UINewSkillListWnd::kSkillUpFirst + 0);
    w->SendMsg(nullptr, 6, UINewSkillListWnd::kSkillUpFirst + 0);
    w->SendMsg(nullptr, 6, UINewSkillListWnd::kSkillUpFirst + 4);
    // A button past the list's end raises nothing.
    w->SendMsg(nullptr, 6, UINewSkillListWnd::kSkillUpFirst + 9);
    EXPECT_EQ(w->PointsLeft(), 2);
    EXPECT_EQ(w->CurrentList()[0].level, 3);
    mode.boxAnswer = 182;
    w->SendMsg(nullptr, 6, UINewSkillListWnd::kApply);
    EXPECT_EQ(RaiseRequests(), (std::vector<int>{1, 1, 5}));
    EXPECT_EQ(w->CurrentList()[0].level, 1);
}

TEST_F(SkillListWindow, ResetDropsThePendingRaises)
{
    UINewSkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->Tabs()->SetCurTab(0);
    ClickCell(w, 0);
    ASSERT_TRUE(w->Pending());
    w->SendMsg(nullptr, 6, UINewSkillListWnd::kReset);
    EXPECT_FALSE(w->Pending());
    EXPECT_TRUE(w->PendingRaises().empty());
    EXPECT_EQ(w->PointsLeft(), 5);
    EXPECT_TRUE(RaiseRequests().empty());
}

TEST_F(SkillListWindow, AJobTabWithoutSkillsCannotBeSelected)
{
    UINewSkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->Tabs()->SetCurTab(0);
    g_sessionMgr.m_playerSkills.treeTabs[2].clear();
    w->SendMsg(nullptr, UINewSkillListWnd::kRefreshMsg);
    w->Tabs()->SetCurTab(1);
    EXPECT_EQ(w->CurrentTab(), 0);
    EXPECT_EQ(w->Tabs()->m_curTab, 0);
    // The Tab key passes over it to the other skills.
    w->SendMsg(nullptr, 6, UINewSkillListWnd::kTabKey);
    EXPECT_EQ(w->CurrentTab(), 2);
}

TEST_F(SkillListWindow, UseLevelArrowsStayBetweenOneAndTheLevel)
{
    g_sessionMgr.m_isSimpleSkillWnd = 1;
    UINewSkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->Tabs()->SetCurTab(0);
    // Row 4 holds skill 5 at level 2.
    const int left = UINewSkillListWnd::kLeftArrowFirst + 4, right = UINewSkillListWnd::kRightArrowFirst + 4;
    const struct
    {
        int press, use;
    } steps[] = {{left, 1}, {left, 1}, {right, 2}, {right, 2}, {left, 1}};
    for (const auto& s : steps)
    {
        w->SendMsg(nullptr, 6, s.press);
        EXPECT_EQ(g_sessionMgr.GetSkillUseLevel(5), s.use);
    }
    // An arrow of an empty row does nothing.
    w->SendMsg(nullptr, 6, UINewSkillListWnd::kRightArrowFirst + 8);
    EXPECT_EQ(g_sessionMgr.GetSkillUseLevel(5), 1);
}

TEST_F(SkillListWindow, HitTestsOfBothViews)
{
    UINewSkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    const struct
    {
        int x, y, index;
    } tree[] = {{76, 44, 0},  {100, 58, 0},  {101, 50, -1}, {80, 59, -1}, {144, 44, 1},
                {75, 50, -1}, {505, 50, -1}, {80, 100, 7},  {80, 19, -1}, {80, 380, -1},
                {80, 20, 0},  {144, 43, 1}};
    for (const auto& c : tree)
        EXPECT_EQ(w->HitTestSkill(c.x, c.y), c.index) << c.x << "," << c.y;
    w->SendMsg(nullptr, 6, UIFrameWnd::kMiniButtonId);
    const struct
    {
        int x, y, index;
    } simple[] = {{40, 34, 0}, {39, 34, -1}, {300, 65, 0}, {300, 66, 1}, {300, 353, 9}, {300, 354, -1},
                  {300, 20, 0}, {40, 33, 0}, {300, 19, -1}};
    for (const auto& c : simple)
        EXPECT_EQ(w->HitTestSkill(c.x, c.y), c.index) << c.x << "," << c.y;
}

TEST_F(SkillListWindow, TheSimpleViewsPointsLineFillsMessage284AsDataNotAsAFormat)
{
    // A message text comes from a data file: its "%s" takes the number as text and the
    // rest of the line stands as written.
    const auto load = [this](const std::string& points) {
        std::string texts;
        for (int id = 0; id < kMsgStringCount; ++id)
            texts += (id == 284 ? points : "m" + std::to_string(id)) + "#";
        data.Write("data\\msgStringTable.txt", texts);
        ScopedRestore<int> loading{g_serviceType, 1};
        LoadMsgStringTable();
    };
    const struct
    {
        const char* message;
        const char* shown;
    } cases[] = {{"Points left: %s", "Points left: 5"}, {"%d points", "5 points"}, {"%s and %s %n", "5 and  %n"}};
    g_sessionMgr.m_isSimpleSkillWnd = 1;
    for (const auto& c : cases)
    {
        load(c.message);
        UINewSkillListWnd* w = Open();
        ASSERT_NE(w, nullptr);
        text.draws.clear();
        w->OnDraw();
        bool shown = false;
        for (const TextDraw& d : text.draws)
            shown = shown || (d.text == c.shown && d.x == 30 && d.y == w->m_height - 23);
        EXPECT_TRUE(shown) << c.message;
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
    }
    load("m284");
}

TEST_F(SkillListWindow, LevelSelectableSkillsShowTheChosenUseLevelOrTheirLevel)
{
    ScopeExit dropTest([] { g_sessionMgr.SetLevelUseTest(nullptr); });
    ScopedRestore keepService(g_serviceType);
    g_sessionMgr.SetLevelUseTest([](int id) { return id == 1 || id == 5; });
    // The server's list holds skill 1 at 3 while the tree still says 1.
    CSkillInfo listed = TreeSkill(1, 0, 3, 10, 1);
    g_sessionMgr.m_playerSkills.skillList.push_back(listed);
    const auto drawnAt = [this](int x, int y) {
        std::vector<TextDraw> found;
        for (const TextDraw& d : text.draws)
            if (d.x == x && d.y == y)
                found.push_back(d);
        return found;
    };
    g_sessionMgr.m_isSimpleSkillWnd = 1;
    UINewSkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->Tabs()->SetCurTab(0);
    // Row 4 holds skill 5 at level 2: its use level stands at (149, 4 x 32 + 47).
    const struct
    {
        int chosen;
        const char* shown;
        bool red;
    } uses[] = {{0, " 2", false}, {9, " 2", false}, {1, " 1", true}, {2, " 2", false}};
    for (const auto& u : uses)
    {
        g_sessionMgr.m_playerSkills.SetUseSkillLevel(5, u.chosen);
        text.draws.clear();
        w->OnDraw();
        const std::vector<TextDraw> use = drawnAt(149, 4 * 32 + 47);
        ASSERT_EQ(use.size(), 1u) << u.chosen;
        EXPECT_EQ(use[0].text, u.shown) << u.chosen;
        EXPECT_EQ(use[0].colour == 0x0000FFu, u.red) << u.chosen;
    }
    // The Vietnamese service labels every level "Nv :", also of a skill without use levels.
    g_serviceType = 12;
    g_sessionMgr.SetLevelUseTest([](int id) { return id == 5; });
    text.draws.clear();
    w->OnDraw();
    const std::vector<TextDraw> label = drawnAt(113, 47);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_EQ(label[0].text, "Nv :");

    // The tree names the highest of the level aimed at, the tree's and the server's list's.
    g_serviceType = 1;
    g_sessionMgr.SetLevelUseTest([](int id) { return id == 1; });
    w->SendMsg(nullptr, 6, UIFrameWnd::kMiniButtonId);
    w->Tabs()->SetCurTab(0);
    text.draws.clear();
    w->OnDraw();
    bool top = false;
    for (const TextDraw& d : text.draws)
        top = top || (d.text == " / 3" && d.y == 70);
    EXPECT_TRUE(top);
}

TEST(SkillListWindowTables, FirstJobsAndPrerequisiteTabs)
{
    const std::pair<int, int> jobs[] = {{0, 0},       {4001, 0},    {4023, 0},    {4252, 7},    {4099, 8},
                                        {4307, 23},   {4306, 24},   {4305, 25},   {4225, 4046}, {4302, 4047},
                                        {4303, 4049}, {4308, 4218}, {4220, 4218}, {4999, 4999}, {13, 13}};
    for (const auto& [job, first] : jobs)
        EXPECT_EQ(UINewSkillListWnd::FirstJobOf(job), first) << job;
    const std::pair<int, int> tabs[] = {{1, 0},   {54, 0},   {55, 1},   {142, 0}, {157, 0},
                                        {158, 1}, {411, 0},  {444, 0},  {500, 0}, {544, 0},
                                        {545, 1}, {2000, 2}, {2532, 2}, {2533, 1}};
    for (const auto& [id, tab] : tabs)
        EXPECT_EQ(UINewSkillListWnd::PrerequisiteTab(id), tab) << id;
}

} // namespace
