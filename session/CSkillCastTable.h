#pragma once

class CSkillEffectHost;
class CSkillMotionTable;

// The effect and motion shown while a skill is being cast: the default, the motion
// overrides of a few skills, the casting effect that the skill-effect data files give, the
// built-in groups with their sounds and the minimal-effect choice, the skill action's cast
// motion for skills in no group, and the element rule on effect 12.
class CSkillCastTable
{
public:
    static constexpr int kDefaultEffect = 16;
    static constexpr int kDefaultMotion = 8;
    // The effect that the element rule replaces by the caster's element.
    static constexpr int kElementEffect = 12;

    static const CSkillMotionTable& Table();

    // luaBeginEffect is the casting effect that the data files give the skill, -1 for
    // none. May play the group's sound.
    static void Resolve(int skillId, int element, bool minEffect, int luaBeginEffect, CSkillEffectHost& host,
                        int* effect, int* motion);

    // Effect 12 takes the colour of the caster's element 1 to 6; any other effect or
    // element stays as it is.
    static int ApplyElement(int effect, int element);
};
