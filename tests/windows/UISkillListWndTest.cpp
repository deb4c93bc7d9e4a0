// The companions' skill lists: which skills are listed, the level-up buttons and their
// one-second guard after the list changed, the use-level arrows, the bottom-edge resize
// and the use button.
#include "tests/support/UIWindowFactoryAccess.h"
#include "tests/support/WindowClassTeardown.h"
#include "tests/windows/ItemWindowFixture.h"
#include "tests/windows/UISkillListWndAccess.h"
#include "windows/companions/UISkillListWnd.h"
#include "controls/gauges/UIResizer.h"
#include "foundation/text/MsgStringTable.h"
#include "tests/support/UIWindowMgrAccess.h"
#include "tests/windows/ItemWindowFixture.h"
#include "windows/companions/CompanionWindows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

CSkillInfo Skill(int id, int level, int upgradable, int spCost = 10, int type = 1)
{
    CSkillInfo s;
    s.skillId = id;
    s.level = level;
    s.upgradable = upgradable;
    s.spCost = spCost;
    s.type = type;
    s.idName = "SKILL_" + std::to_string(id);
    return s;
}

class CompanionSkillList : public ItemWindowFixture
{
protected:
    CompanionSkillList()
    {
        CompanionWindows::RegisterWindowClasses();
        TestAccess<UISkillListWnd>::ResetGuard();
        g_sessionMgr.m_homunSkills.clear();
        g_sessionMgr.m_homun.skillPoints = 3;
    }
    ~CompanionSkillList() override
    {
        TestAccess<UIWindowMgr>::Reset(g_windowMgr);
        UnregisterWindowClasses(CompanionWindows::RegisterWindowClasses);
        TestAccess<UISkillListWnd>::ResetGuard();
        g_sessionMgr.m_homunSkills.clear();
        g_sessionMgr.m_mercSkills.clear();
        g_sessionMgr.m_homun.skillPoints = 0;
    }
    UISkillListWnd* Open()
    {
        return dynamic_cast<UISkillListWnd*>(g_windowMgr.MakeWindow(WID_SKILL_LIST));
    }
    std::vector<intptr_t> Raised() const
    {
        std::vector<intptr_t> ids;
        for (const auto& s : mode.Requests())
            if (s.msg == UISkillListWnd::kRaiseSkillMsg)
                ids.push_back(s.a);
        return ids;
    }
};

TEST_F(CompanionSkillList, ListsLearnedOrRaisableSkillsAndOffersLevelUpOnlyWithPoints)
{
    g_sessionMgr.m_homunSkills = {Skill(8001, 2, 1), Skill(8002, 0, 0), Skill(8003, 0, 1), Skill(8004, 5, 0)};
    UISkillListWnd* list = Open();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Skills().size(), 3u);
    EXPECT_EQ(list->Skills()[1].skillId, 8003);
    EXPECT_EQ(TestAccess<UISkillListWnd>::LevelUpButton(list, 0)->m_x, 78);
    EXPECT_EQ(TestAccess<UISkillListWnd>::LevelUpButton(list, 2)->m_x, -200); // learned but not raisable

    g_sessionMgr.m_homun.skillPoints = 0;
    list->SendMsg(nullptr, 23);
    EXPECT_EQ(TestAccess<UISkillListWnd>::LevelUpButton(list, 0)->m_x, -200);
    list->SendMsg(nullptr, 6, UISkillListWnd::kLevelUpFirstId);
    EXPECT_TRUE(Raised().empty());
}

TEST_F(CompanionSkillList, TheMercenaryWindowListsTheMercenarysSkillsInTheirOrder)
{
    g_sessionMgr.m_homunSkills = {Skill(8001, 2, 1)};
    g_sessionMgr.m_mercSkills = {Skill(8213, 1, 0), Skill(8214, 0, 0), Skill(8208, 0, 1)};
    auto* merc = dynamic_cast<UISkillListWnd*>(g_windowMgr.MakeWindow(WID_SKILL_LIST2));
    ASSERT_NE(merc, nullptr);
    std::vector<int> ids;
    for (const CSkillInfo& s : merc->Skills())
        ids.push_back(s.skillId);
    EXPECT_EQ(ids, (std::vector<int>{8213, 8208})); // 8214 is neither learned nor raisable
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Open()->Skills().size(), 1u);
    EXPECT_EQ(Open()->Skills()[0].skillId, 8001);
}

TEST_F(CompanionSkillList, ASecondRowsLevelUpRightAfterTheListChangedIsIgnored)
{
    g_sessionMgr.m_homunSkills = {Skill(8001, 1, 1), Skill(8003, 1, 1)};
    UISkillListWnd* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(TestAccess<UISkillListWnd>::GuardOn());
    // A new skill comes in: for a second only the skill raised last may be raised.
    g_sessionMgr.m_homunSkills.push_back(Skill(8005, 0, 1));
    list->SendMsg(nullptr, 23);
    ASSERT_TRUE(TestAccess<UISkillListWnd>::GuardOn());
    list->SendMsg(nullptr, 6, UISkillListWnd::kLevelUpFirstId + 1);
    EXPECT_TRUE(Raised().empty());

    TestAccess<UISkillListWnd>::ResetGuard();
    list->SendMsg(nullptr, 6, UISkillListWnd::kLevelUpFirstId);
    g_sessionMgr.m_homunSkills.push_back(Skill(8007, 0, 1));
    list->SendMsg(nullptr, 23);
    list->SendMsg(nullptr, 23); // the count as stored: no new change
    g_sessionMgr.m_homunSkills.pop_back();
    list->SendMsg(nullptr, 23);
    ASSERT_TRUE(TestAccess<UISkillListWnd>::GuardOn());
    list->SendMsg(nullptr, 6, UISkillListWnd::kLevelUpFirstId + 1);
    list->SendMsg(nullptr, 6, UISkillListWnd::kLevelUpFirstId);
    EXPECT_EQ(Raised(), (std::vector<intptr_t>{8001, 8001}));
}

TEST_F(CompanionSkillList, TheBottomEdgeSnapsTheHeightToWholeRows)
{
    g_sessionMgr.m_homunSkills = {Skill(8001, 1, 1)};
    UISkillListWnd* list = Open();
    ASSERT_NE(list, nullptr);
    const struct
    {
        int height, shown, rows;
    } cases[] = {{500, 280, 7}, {50, 120, 2}, {190, 184, 4}};
    for (const auto& c : cases)
    {
        list->SendMsg(nullptr, 14, UIResizer::BOTTOM, 280, c.height);
        EXPECT_EQ(list->m_height, c.shown) << c.height;
        EXPECT_EQ(list->VisibleRows(), c.rows) << c.height;
    }
}

TEST_F(CompanionSkillList, UseAsksTheGameModeForTheSelectedLearnedSkill)
{
    g_sessionMgr.m_homunSkills = {Skill(8001, 0, 1), Skill(8002, 3, 0), Skill(8004, 2, 0, 0, 0)};
    UISkillListWnd* list = Open();
    ASSERT_NE(list, nullptr);
    const struct
    {
        int row;
        bool used;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& c : cases)
    {
        mode.sent.clear();
        list->OnRBtnDown(120, 17 + 32 * c.row + 5);
        ASSERT_EQ(list->Selected(), c.row);
        list->SendMsg(nullptr, 6, UISkillListWnd::kUseId);
        const std::vector<ItemWindowGameMode::Sent> sent = mode.Requests();
        EXPECT_EQ(!sent.empty() && sent.back().msg == UISkillListWnd::kUseSkillMsg, c.used) << c.row;
    }
}

} // namespace

namespace
{

// The use-level arrows of a row step the chosen level by one, never below 1 and never
// above the skill's level; an unset level (below 0) goes up to 1.
TEST_F(CompanionSkillList, TheUseLevelArrowsStepWithinOneAndTheSkillsLevel)
{
    g_sessionMgr.m_homunSkills = {Skill(8001, 0, 1), Skill(8002, 3, 0)};
    UISkillListWnd* list = Open();
    ASSERT_NE(list, nullptr);
    const struct
    {
        int row, start;
        bool up;
        int level;
    } cases[] = {{1, -1, true, 1}, {1, 0, true, 1},  {1, 2, true, 3},  {1, 3, true, 3}, {1, 3, false, 2},
                 {1, 1, false, 1}, {1, 0, false, 1}, {1, 5, false, 3}, {0, 0, true, 0}};
    for (const auto& c : cases)
    {
        const int id = c.row == 0 ? 8001 : 8002;
        g_sessionMgr.SetHomunSkillUseLevel(id, c.start);
        list->SendMsg(nullptr, 6,
                      (c.up ? UISkillListWnd::kUseLevelUpFirstId : UISkillListWnd::kUseLevelDownFirstId) +
                          c.row);
        EXPECT_EQ(list->UseLevelOf(id), c.level) << c.start << (c.up ? " up" : " down") << " row " << c.row;
    }
}

// A press on a learned active skill's icon starts a skill drag with its use level; the
// other rows, and the rest of the row, start none.
TEST_F(CompanionSkillList, OnlyALearnedActiveSkillsIconStartsADrag)
{
    g_sessionMgr.m_homunSkills = {Skill(8001, 0, 1), Skill(8002, 3, 0), Skill(8004, 2, 0, 10, 0)};
    UISkillListWnd* list = Open();
    ASSERT_NE(list, nullptr);
    g_sessionMgr.SetHomunSkillUseLevel(8002, 2);
    const struct
    {
        int row, x;
        bool drags;
    } cases[] = {{1, 40, true},  {1, 71, true},  {1, 72, false},
                 {1, 39, false}, {0, 50, false}, {2, 50, false}};
    for (const auto& c : cases)
    {
        mode.ClearDragState();
        list->OnLBtnDown(c.x, 17 + 32 * c.row + 5);
        EXPECT_EQ(mode.m_drag.sourceKind == 8, c.drags) << "row " << c.row << " x " << c.x;
        if (c.drags)
        {
            EXPECT_EQ(mode.m_drag.itemNumber, 8002);
            EXPECT_EQ(mode.m_drag.extra, 2) << "the chosen use level";
        }
    }
}

// The right-click menu offers the description of the selected skill; its choice opens
// the description window with the skill id. Without a selection no menu opens.
TEST_F(CompanionSkillList, TheMenuOffersTheSelectedSkillsDescription)
{
    std::vector<ProbeWindow*> made;
    for (int id : {static_cast<int>(WID_MENU), 46})
        UIWindowFactory::Register(id,
                                  [&made, id](const UIWindowIdRow&) -> UIWindow*
                                  {
                                      auto* w = new ProbeWindow;
                                      w->m_id = id;
                                      made.push_back(w);
                                      return w;
                                  });
    g_sessionMgr.m_homunSkills = {Skill(8001, 0, 1), Skill(8002, 3, 0)};
    UISkillListWnd* list = Open();
    ASSERT_NE(list, nullptr);
    list->OnRBtnDown(120, 17 + 32 * 4 + 5); // below the rows: nothing selected
    list->OnRBtnUp(120, 17 + 32 * 4 + 5);
    EXPECT_TRUE(made.empty());

    list->OnRBtnDown(120, 17 + 32 + 5);
    list->OnRBtnUp(120, 17 + 32 + 5);
    ASSERT_EQ(made.size(), 1u);
    ProbeWindow* menu = made[0];
    std::vector<std::string> entries;
    for (const auto& m : menu->messages)
        if (m.msg == 31)
            entries.emplace_back(reinterpret_cast<const char*>(m.a));
    EXPECT_EQ(entries, std::vector<std::string>{MsgStr(322)});
    list->SendMsg(menu, 48, 1); // past the entries
    EXPECT_EQ(made.size(), 1u);
    list->SendMsg(menu, 48, 0);
    ASSERT_EQ(made.size(), 2u);
    ASSERT_FALSE(made[1]->messages.empty());
    EXPECT_EQ(made[1]->messages.back().msg, 61);
    EXPECT_EQ(made[1]->messages.back().a, 8002);
    for (int id : {static_cast<int>(WID_MENU), 46})
        TestAccess<UIWindowFactory>::Remove(id);
}

// The skill points shown at the bottom change with the homunculus, not with its skills: the
// list is redrawn whenever the session updates the windows.
TEST_F(CompanionSkillList, TheWindowIsRedrawnWhenTheSessionUpdatesTheWindows)
{
    UISkillListWnd* w = Open();
    ASSERT_NE(w, nullptr);
    w->DoDraw(0);
    const std::string title = MsgStr(937);
    const auto drewTitle = [this, &title] {
        const std::vector<std::string> texts = text.Texts();
        return std::find(texts.begin(), texts.end(), title) != texts.end();
    };
    text.draws.clear();
    w->DoDraw(0);
    EXPECT_FALSE(drewTitle()) << "nothing changed";
    g_sessionMgr.m_homun.skillPoints = 7;
    g_windowMgr.m_characterRefreshDone = 0;
    g_windowMgr.RefreshCharacterWindows();
    w->DoDraw(0);
    EXPECT_TRUE(drewTitle());
}

} // namespace
