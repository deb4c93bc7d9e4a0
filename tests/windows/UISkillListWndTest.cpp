// The companions' skill lists: which skills are listed, the level-up buttons and their
// one-second guard after the list changed, the use-level arrows, the bottom-edge resize
// and the use button.
#include "tests/windows/ItemWindowFixture.h"
#include "controls/gauges/UIResizer.h"
#include "windows/companions/CompanionWindows.h"
#include "windows/companions/UISkillListWnd.h"

#include <gtest/gtest.h>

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
        UISkillListWnd::ResetGuard();
        g_sessionMgr.m_homunSkills.clear();
        g_sessionMgr.m_homun.skillPoints = 3;
    }
    ~CompanionSkillList() override
    {
        g_windowMgr.Reset();
        CompanionWindows::UnregisterWindowClasses();
        UISkillListWnd::ResetGuard();
        g_sessionMgr.m_homunSkills.clear();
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
    EXPECT_EQ(list->LevelUpButton(0)->m_x, 78);
    EXPECT_EQ(list->LevelUpButton(2)->m_x, -200); // learned but not raisable

    g_sessionMgr.m_homun.skillPoints = 0;
    list->SendMsg(nullptr, 23);
    EXPECT_EQ(list->LevelUpButton(0)->m_x, -200);
    list->SendMsg(nullptr, 6, UISkillListWnd::kLevelUpFirstId);
    EXPECT_TRUE(Raised().empty());
}

TEST_F(CompanionSkillList, ASecondRowsLevelUpRightAfterTheListChangedIsIgnored)
{
    g_sessionMgr.m_homunSkills = {Skill(8001, 1, 1), Skill(8003, 1, 1)};
    UISkillListWnd* list = Open();
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(UISkillListWnd::GuardOn());
    // A new skill comes in: for a second only the skill raised last may be raised.
    g_sessionMgr.m_homunSkills.push_back(Skill(8005, 0, 1));
    list->SendMsg(nullptr, 23);
    ASSERT_TRUE(UISkillListWnd::GuardOn());
    list->SendMsg(nullptr, 6, UISkillListWnd::kLevelUpFirstId + 1);
    EXPECT_TRUE(Raised().empty());

    UISkillListWnd::ResetGuard();
    list->SendMsg(nullptr, 6, UISkillListWnd::kLevelUpFirstId);
    g_sessionMgr.m_homunSkills.push_back(Skill(8007, 0, 1));
    list->SendMsg(nullptr, 23);
    list->SendMsg(nullptr, 23); // the count as stored: no new change
    g_sessionMgr.m_homunSkills.pop_back();
    list->SendMsg(nullptr, 23);
    ASSERT_TRUE(UISkillListWnd::GuardOn());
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
