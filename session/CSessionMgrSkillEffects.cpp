// Skill effects and sounds, the casting and use tables and the skill hit-effect maps.
#include "session/CSessionMgr.h"
#include "session/CSkillCastTable.h"
#include "session/CSkillEffectHost.h"
#include "session/CSkillEffectInfo.h"
#include "session/CSkillHitEffectTables.h"
#include "session/CSkillTargetEffectTable.h"
#include "session/CSkillUseTable.h"

CSkillEffectHost& CSessionMgr::SkillEffectHost() const
{
    static CSkillEffectHost nothing;
    return m_skillEffectHost ? *m_skillEffectHost : nothing;
}

bool CSessionMgr::LaunchSkillEffectInfo(int skillId, CGameActor* caster, CGameActor* target)
{
    return CSkillEffectInfo(m_sessionLua, SkillEffectHost(), Host())
        .LaunchCasterEffects(skillId, caster, target);
}

void CSessionMgr::LaunchSkillTargetEffects(int skillId, int hitCount, CGameActor* caster, CGameActor* target)
{
    if (!caster || !target)
        return;
    if (LaunchSkillTargetEffectInfo(skillId, target))
        return;
    CSkillTargetEffectTable(SkillEffectHost(), Host(), m_isMinEffect != 0)
        .Launch(skillId, hitCount, caster, target);
}

bool CSessionMgr::LaunchSkillTargetEffectInfo(int skillId, CGameActor* target)
{
    return CSkillEffectInfo(m_sessionLua, SkillEffectHost(), Host()).LaunchTargetEffects(skillId, target);
}

int CSessionMgr::GetLuaBeginEffectId(int skillId)
{
    return CSkillEffectInfo(m_sessionLua, SkillEffectHost(), Host()).GetBeginEffectId(skillId);
}

bool CSessionMgr::LaunchSkillGroundEffectInfo(int skillId, float x, float y, float z)
{
    return CSkillEffectInfo(m_sessionLua, SkillEffectHost(), Host())
        .LaunchGroundEffects(skillId, Vec3f(x, y, z));
}

void CSessionMgr::GetSkillCastEffect(int skillId, int* effectId, int* motion, int element)
{
    int effect = -1;
    int action = -1;
    CSkillCastTable::Resolve(skillId, element, m_isMinEffect != 0, GetLuaBeginEffectId(skillId),
                             SkillEffectHost(), &effect, &action);
    if (effectId)
        *effectId = effect;
    if (motion)
        *motion = action;
}

void CSessionMgr::GetSkillUseEffect(int skillId, int* effectId, int* motion)
{
    int effect = -1;
    int action = -1;
    CSkillUseTable::Resolve(skillId, GetLuaBeginEffectId(skillId), SkillEffectHost(), &effect, &action);
    if (effectId)
        *effectId = effect;
    if (motion)
        *motion = action;
}

void CSessionMgr::BuildSkillHitEffectTables()
{
    CSkillHitEffectTables::Build(&m_skillHitEffectsA, &m_skillHitEffectsB);
}

int CSessionMgr::GetSkillHitEffectA(int skillId) const
{
    return CSkillHitEffectTables::Lookup(m_skillHitEffectsA, skillId);
}

int CSessionMgr::GetSkillHitEffectB(int skillId) const
{
    return CSkillHitEffectTables::Lookup(m_skillHitEffectsB, skillId);
}
