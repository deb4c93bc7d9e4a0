#include "skill/SkillActionMoves.h"

#include "actor/CGameActor.h"
#include "effect/CEZ2STREffectMgr.h"
#include "effect/CEffect.h"
#include "effect/CEffectMgr.h"
#include "effect/CEffectSkillHost.h"
#include "effect/EffectUtility.h"
#include "session/CSessionMgr.h"

#include <utility>

namespace SkillActionMoves
{

namespace
{

CEffect* Launch(int ownerId, int effectId, const Vec3f& position, int targetId, int colourParam)
{
    return CEffectSkillHost::LaunchInManager(ownerId, effectId, position, targetId, colourParam, false, 0);
}

} // namespace

int NamedEffectId(const char* name)
{
    return CEZ2STREffectMgr::GetInstance()->GetEffectId(name);
}

CEffect* LaunchNamedEffect(const char* name, const CGameActor& actor)
{
    return Launch(actor.aid, NamedEffectId(name), {}, 0, -1);
}

CEffect* PlaceNamedEffect(const char* name, const Vec3f& position)
{
    return Launch(0, NamedEffectId(name), position, 0, -1);
}

CEffect* LaunchActorEffect(int effectId, const CGameActor& actor, const Vec3f& position, int targetId,
                           int colourParam)
{
    return Launch(actor.aid, effectId, position, targetId, colourParam);
}

void RemoveNamedEffect(const char* name, const CGameActor& actor)
{
    RemoveActorEffect(NamedEffectId(name), actor);
}

void RemoveActorEffect(int effectId, const CGameActor& actor)
{
    if (g_effectMgr && effectId >= 0)
        g_effectMgr->RemoveEffect(actor.aid, effectId);
}

CEffect* FindNamedEffect(const char* name, const CGameActor& actor)
{
    const int id = NamedEffectId(name);
    return g_effectMgr && id >= 0 ? g_effectMgr->FindEffect(actor.aid, id) : nullptr;
}

bool LaunchLauncherEffect(int effectId, CGameActor& actor)
{
    return actor.LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0) != nullptr;
}

void LaunchCastEffect(int effectId, int castTimeMs, CGameActor& caster)
{
    caster.LaunchEffectWithParam(effectId, castTimeMs / 16);
}

void CastEffectOn(CGameActor* caster, int effectId, int castTimeMs)
{
    if (caster)
        LaunchCastEffect(effectId, castTimeMs, *caster);
}

void NamedEffectOn(CGameActor* actor, const char* name)
{
    if (actor)
        LaunchNamedEffect(name, *actor);
}

std::vector<int> MakeShuffledIndices(int count)
{
    std::vector<int> indices;
    for (int i = 0; i < count; ++i)
        indices.push_back(i);
    for (int j = 1; j < count; ++j)
        std::swap(indices[static_cast<size_t>(j)], indices[static_cast<size_t>(RandomModulo(j + 1))]);
    return indices;
}

std::pair<int, int> ScatterPattern(int i, int s)
{
    const int first = (i % 2) * s - RandomModulo(s);
    const int second = ((i % 4) / 2) * s - RandomModulo(s);
    return {first, second};
}

bool IsMinEffect()
{
    return g_sessionMgr.m_isMinEffect != 0;
}

float ScreenAngle(const Vec3f& from, const Vec3f& to)
{
    return GetViewScreenAngle(from, to);
}

} // namespace SkillActionMoves

namespace SkillActionMoves
{

float QuarterTurnAngle(const Vec3f& from, const Vec3f& to)
{
    return GetSnappedScreenAngle(from, to);
}

CEffect* PlaceTurnedEffect(const char* name, const Vec3f& at, float angle)
{
    CEffect* e = PlaceNamedEffect(name, at);
    if (e)
        e->SetAngle(angle);
    return e;
}

void CastLongEffectOn(CGameActor* caster, int effectId, int castTimeMs)
{
    if (!caster)
        return;
    if (CEffect* e = LaunchActorEffect(effectId, *caster))
        e->SetPlayTime(castTimeMs);
}

} // namespace SkillActionMoves
