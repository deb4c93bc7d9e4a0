#pragma once

class CSkillEffectHost;
class CSkillMotionTable;

// The effect and motion shown when a skill is used: the default, the motion overrides of
// a few skills, the begin effect of the skill-effect data files, the built-in groups and
// the skill action's use motion for skills in no group. No sounds and no element rule.
class CSkillUseTable
{
public:
    static constexpr int kDefaultEffect = 16;
    static constexpr int kDefaultMotion = 7;

    static const CSkillMotionTable& Table();

    // luaBeginEffect is the begin effect that the data files give the skill, -1 for none.
    static void Resolve(int skillId, int luaBeginEffect, CSkillEffectHost& host, int* effect, int* motion);
};
