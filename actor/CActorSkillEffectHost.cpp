#include "actor/CActorSkillEffectHost.h"

#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "actor/IVelEffect.h"
#include "world/CWorld.h"

#include <bit>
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
    return actor ? reinterpret_cast<CVelEffect*>(actor->LaunchLinkedEffect(effectId, offset, option)) : nullptr;
}

void CActorSkillEffectHost::SendEffectAim(CVelEffect* effect, const Vec3f& position)
{
    SendEffectMessage(effect, kEffectMsgAim, 0, 0, position);
}

void CActorSkillEffectHost::SendEffectMessage(CVelEffect* effect, int msg, int a, int b, const Vec3f& point)
{
    if (!effect)
        return;
    const auto bits = [](float v) { return static_cast<uint64_t>(std::bit_cast<uint32_t>(v)); };
    const auto values = (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
    reinterpret_cast<IVelEffect*>(effect)->HandleMsg(nullptr, msg, static_cast<int64_t>(values),
                                                     static_cast<int64_t>((bits(point.x) << 32) | bits(point.y)),
                                                     static_cast<int64_t>(bits(point.z)));
}
