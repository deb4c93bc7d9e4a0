#include "actor/CActorSkillEffectHost.h"

#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "world/CWorld.h"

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
    return actor ? actor->LaunchEffect(effectId, offset.x, offset.y, offset.z, option) : nullptr;
}
