// The use levels the character's web-kept settings send for the player: the skills of the
// job's tree, tab by tab and in each tab's order, whatever order the server listed them in.
#include "entry/CCharacterLinkedSettings.h"
#include "session/CSessionMgr.h"

#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

CSkillInfo Skill(int id, int level)
{
    CSkillInfo info;
    info.skillId = id;
    info.level = level;
    return info;
}

} // namespace

TEST(CharacterLinkedSettings, PlayerUseLevelsFollowTheSkillTreeTabByTab)
{
    ScopedRestore<CPlayerSkillBundle> skills{g_sessionMgr.m_playerSkills};
    CPlayerSkillBundle& bundle = g_sessionMgr.m_playerSkills;
    bundle = CPlayerSkillBundle{};
    // The server lists the skills in its own order; the tree holds them by tab.
    for (int id : {28, 5, 42, 7})
        bundle.AppendSkill(Skill(id, 5));
    bundle.AddTreeSkill(2, Skill(42, 5));
    bundle.AddTreeSkill(0, Skill(7, 5));
    bundle.AddTreeSkill(0, Skill(28, 5));
    bundle.AddTreeSkill(1, Skill(5, 5));
    bundle.AddTreeSkill(1, Skill(9, 0)); // not learned: no level chosen
    for (int id : {28, 5, 42, 7})
        bundle.SetUseSkillLevel(id, id % 5 + 1);

    const CCharacterLinkedSettings settings;
    EXPECT_EQ(settings.PlayerUseLevels(),
              (std::vector<std::pair<int, int>>{{7, 3}, {28, 4}, {5, 1}, {42, 3}}));
}
