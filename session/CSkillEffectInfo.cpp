#include "session/CSkillEffectInfo.h"

#include "foundation/lua/CLuaBridge.h"
#include "session/CSessionHost.h"
#include "session/CSkillEffectHost.h"

#include <algorithm>
#include <string>

namespace
{

// Sounds of skill effects play at the listener, so they are heard at full volume
// wherever the caster stands.
constexpr int kSkillEffectAudibleRange = 250;
constexpr int kSkillEffectFullVolumeRadius = 40;
// Ground effects without an allocator live their table duration plus this many frames.
constexpr int kGroundLauncherExtraFrames = 10;

} // namespace

CSkillEffectInfo::CSkillEffectInfo(CLuaBridge* lua, CSkillEffectHost& effects, CSessionHost& session)
    : m_lua(lua), m_effects(effects), m_session(session)
{
}

bool CSkillEffectInfo::HasSkillEffectInfo(int skillId)
{
    bool described = false;
    if (!m_lua || !m_lua->CallFunc("HaveSkillEffectInfo", "d>b", skillId, &described))
        return false;
    return described;
}

bool CSkillEffectInfo::QueryCount(const char* function, int skillId, int* count)
{
    *count = 0;
    if (!m_lua || !m_lua->CallFunc(function, "d>d", skillId, count))
        return false;
    *count = std::clamp(*count, 0, kMaxEffectsPerSkill);
    return true;
}

int CSkillEffectInfo::QueryEffectId(const char* function, int skillId, int index)
{
    int effectId = -1;
    if (!m_lua || !m_lua->CallFunc(function, "dd>d", skillId, index, &effectId))
        return -1;
    return effectId;
}

CSkillEffectInfo::Prelude CSkillEffectInfo::Prepare(int skillId, const char* soundFunction,
                                                    const char* countFunction, int* count)
{
    *count = 0;
    if (!HasSkillEffectInfo(skillId))
        return Prelude::NotDescribed;

    const char* sound = "";
    if (m_lua->CallFunc(soundFunction, "d>s", skillId, &sound) && sound && *sound)
    {
        // The text belongs to the Lua state only until its next call.
        const std::string name(sound);
        m_effects.PlayWave(name.c_str(), Vec3f(), kSkillEffectAudibleRange, kSkillEffectFullVolumeRadius,
                           1.0f, 0);
    }
    return QueryCount(countFunction, skillId, count) ? Prelude::Ready : Prelude::NoCount;
}

bool CSkillEffectInfo::LaunchCasterEffects(int skillId, CGameActor* caster, CGameActor* target)
{
    const int casterGid = caster ? m_effects.GetActorGid(caster) : 0;
    const Vec3f casterPos = caster ? m_effects.GetActorPosition(caster) : Vec3f();
    const int targetGid = target ? m_effects.GetActorGid(target) : 0;

    int count = 0;
    const Prelude prelude = Prepare(skillId, "GetEffectWaveFileName", "GetEffectNum", &count);
    if (prelude != Prelude::Ready)
        return false;

    for (int i = 1; i <= count; ++i)
    {
        const int effectId = QueryEffectId("GetEffectID", skillId, i);
        if (effectId == -1)
            continue;
        if (m_effects.IsRegisteredEffect(effectId))
        {
            m_effects.LaunchManagedEffect(casterGid, effectId, casterPos,
                                          targetGid == casterGid ? 0 : targetGid, -1, false, 0);
            continue;
        }
        if (!caster)
            continue;
        CVelEffect* effect = m_effects.LaunchActorEffect(caster, effectId, Vec3f(), 0);
        if (!effect)
            continue;
        bool onTarget = false;
        if (m_lua->CallFunc("IsOnTarget", "d>b", skillId, &onTarget) && onTarget && target)
            m_effects.SendEffectAim(effect, m_effects.GetActorPosition(target));
    }
    return true;
}

bool CSkillEffectInfo::LaunchTargetEffects(int skillId, CGameActor* target)
{
    int count = 0;
    const Prelude prelude = Prepare(skillId, "GetTargetEffectWaveFileName", "GetTargetEffectNum", &count);
    if (prelude != Prelude::Ready)
        return prelude == Prelude::NoCount;

    const int targetGid = target ? m_effects.GetActorGid(target) : 0;
    const Vec3f targetPos = target ? m_effects.GetActorPosition(target) : Vec3f();
    for (int i = 1; i <= count; ++i)
    {
        const int effectId = QueryEffectId("GetTargetEffectID", skillId, i);
        if (effectId == -1)
            continue;
        if (m_effects.IsRegisteredEffect(effectId))
            m_effects.LaunchManagedEffect(targetGid, effectId, targetPos, 0, -1, false, 0);
        else if (target)
            m_effects.LaunchActorEffect(target, effectId, Vec3f(), 0);
    }
    return true;
}

bool CSkillEffectInfo::LaunchGroundEffects(int skillId, const Vec3f& position)
{
    // There is no ground-specific sound: the caster-side one plays.
    int count = 0;
    const Prelude prelude = Prepare(skillId, "GetEffectWaveFileName", "GetGroundEffectNum", &count);
    if (prelude != Prelude::Ready)
        return prelude == Prelude::NoCount;

    for (int i = 1; i <= count; ++i)
    {
        const int effectId = QueryEffectId("GetGroundEffectID", skillId, i);
        if (effectId == -1)
            continue;
        if (m_effects.IsRegisteredEffect(effectId))
            m_effects.LaunchManagedEffect(0, effectId, position, 0, -1, false, 0);
        else if (m_session.IsGameMode())
            m_effects.SpawnEffectLauncher(
                position, effectId, m_effects.GetEffectDuration(effectId) + kGroundLauncherExtraFrames, 0);
    }
    return true;
}

int CSkillEffectInfo::GetBeginEffectId(int skillId)
{
    if (!HasSkillEffectInfo(skillId))
        return -1;
    int effectId = -1;
    if (!m_lua->CallFunc("GetBeginEffectID", "d>d", skillId, &effectId))
        return -1;
    return effectId;
}
