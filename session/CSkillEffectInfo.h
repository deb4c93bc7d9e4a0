#pragma once

#include "foundation/math/Vec3f.h"

class CGameActor;
class CLuaBridge;
class CSessionHost;
class CSkillEffectHost;

// The data-driven layer of skill effects: the functions that the skill-effect data files
// define in the session's Lua state say, per skill id, which effects show on the caster,
// on the target and on the ground cell, which sounds play and which casting effect the
// skill has. A skill whose "HaveSkillEffectInfo" answers true is handled by these answers
// alone. Every result is preset before its call, so a missing function or a Lua error
// leaves the preset: false, empty text, count 0, effect id -1.
class CSkillEffectInfo
{
public:
    // Effects listed per skill and side are launched in order; a longer list is cut here so
    // that a broken data file cannot stall the frame.
    static constexpr int kMaxEffectsPerSkill = 100;

    // lua may be null (no data loaded: every query fails).
    CSkillEffectInfo(CLuaBridge* lua, CSkillEffectHost& effects, CSessionHost& session);

    // Caster-side effects and sound; false when the data files do not describe the skill
    // or their effect count cannot be read (the sound may already have played).
    bool LaunchCasterEffects(int skillId, CGameActor* caster, CGameActor* target);
    // Target-side effects and sound; true whenever the data files describe the skill.
    bool LaunchTargetEffects(int skillId, CGameActor* target);
    // Effects and sound of a skill used on a ground position; true whenever the data files
    // describe the skill.
    bool LaunchGroundEffects(int skillId, const Vec3f& position);
    // The casting effect the data files give the skill, or -1.
    int GetBeginEffectId(int skillId);

    bool HasSkillEffectInfo(int skillId);

private:
    enum class Prelude
    {
        NotDescribed,
        NoCount,
        Ready,
    };
    // Whether the skill is described; then its sound plays and its effect count is read.
    Prelude Prepare(int skillId, const char* soundFunction, const char* countFunction, int* count);
    bool QueryCount(const char* function, int skillId, int* count);
    int QueryEffectId(const char* function, int skillId, int index);

    CLuaBridge* m_lua;
    CSkillEffectHost& m_effects;
    CSessionHost& m_session;
};
