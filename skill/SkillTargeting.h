#pragma once

// How skills behave towards targets, by skill id: fixed sets of the older skills, and the
// registered skill actions for the newer ones.
namespace SkillTargeting
{

// A skill aimed at player characters: the fixed set, else what its registered action says.
bool IsPlayerTargetSkill(int skillId);
// A skill treated as player-aimed while the option that stands in for the Shift key is on.
bool IsShiftTargetSkill(int skillId);
// Whether using the skill on a target shows its use effect on the user.
bool ShowsSkillUseEffect(int skillId);

} // namespace SkillTargeting
