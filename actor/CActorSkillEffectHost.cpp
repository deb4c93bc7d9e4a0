#include "actor/CActorSkillEffectHost.h"

#include "actor/ActorEffectHooks.h"
#include "actor/ActorHooks.h"
#include "actor/CEffectMsgPayload.h"
#include "actor/CGameActor.h"
#include "actor/IVelEffect.h"
#include "actor/VelEffectViewHooks.h"
#include "world/CWorld.h"

#include <cstdint>

int CActorSkillEffectHost::GetActorGid(CGameActor* actor)
{
    // The effect manager knows an actor by its object id.
    return actor ? actor->aid : 0;
}

Vec3f CActorSkillEffectHost::GetActorPosition(CGameActor* actor)
{
    return actor ? actor->position : Vec3f{};
}

float CActorSkillEffectHost::GetActorFacing(CGameActor* actor)
{
    return actor ? actor->angle : 0.0f;
}

bool CActorSkillEffectHost::ActorHasEffect(CGameActor* actor, int effectId)
{
    return actor && actor->HasEffect(effectId);
}

CGameActor* CActorSkillEffectHost::GetLocalPlayer()
{
    CWorld* world = g_actorHooks.currentWorld ? g_actorHooks.currentWorld() : nullptr;
    CGameObject* player = world ? world->GetPlayer() : nullptr;
    return player ? player->AsActor() : nullptr;
}

CVelEffect* CActorSkillEffectHost::LaunchActorEffect(CGameActor* actor, int effectId, const Vec3f& offset,
                                                     int option)
{
    // The session keeps the effect as a handle it cannot look into (the launcher sits
    // above it): the launcher effect the carrier made.
    return actor ? actor->LaunchEffect(effectId, offset.x, offset.y, offset.z, option) : nullptr;
}

void CActorSkillEffectHost::SendEffectAim(CVelEffect* effect, const Vec3f& position)
{
    SendEffectMessage(effect, kEffectMsgAim, 0, 0, position);
}

void CActorSkillEffectHost::SendEffectMessage(CVelEffect* effect, int msg, int a, int b, const Vec3f& point)
{
    IVelEffect* view = effect && g_velEffectViewHooks.carrierView ? g_velEffectViewHooks.carrierView(effect) : nullptr;
    if (!view)
        return;
    // The point travels as a record the effect copies, never as bits packed into the
    // message's numbers.
    CEffectMsgPayload record;
    record.hasFirst = true;
    record.first = point;
    view->HandleMsgWithPayload(nullptr, msg, a, b, 0, &record);
}

bool CActorSkillEffectHost::GetSkillActionMotions(int skillId, int* castMotion, int* useMotion)
{
    const auto& motions = g_actorEffectHooks.skillActionMotions;
    return motions && motions(skillId, castMotion, useMotion);
}
