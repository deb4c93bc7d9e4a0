#pragma once

#include <string>

// The skill information the lower levels ask of the skill scripts: a skill's id name and
// whether the player picks the level it is used at. Both read the session's Lua state at
// the time of the question, so they answer once the scripts are loaded.
namespace SkillInfoWiring
{
// The id name from "GetSkillIdName"; empty when the call fails.
std::string QuerySkillIdName(int skillId);
// "IsLevelUseSkill"; false when the call fails.
bool QueryIsLevelUseSkill(int skillId);
} // namespace SkillInfoWiring

// Fills the window manager's skill-name hook and the session's level-use test.
void WireSkillInfo();
