#include "actor/CActorSessionHost.h"

#include "actor/ActorHooks.h"
#include "actor/CGameActor.h"
#include "actor/ScreenWave.h"
#include "world/CWorld.h"

CWorld* CActorSessionHost::World()
{
    return g_actorHooks.currentWorld ? g_actorHooks.currentWorld() : nullptr;
}

namespace
{

CGameActor* ActorOf(int accountId)
{
    CWorld* world = g_actorHooks.currentWorld ? g_actorHooks.currentWorld() : nullptr;
    return world ? world->GetActorByAID(accountId) : nullptr;
}

} // namespace

bool CActorSessionHost::HasActor(int accountId)
{
    return ActorOf(accountId) != nullptr;
}

bool CActorSessionHost::ActorHasEffect(int accountId, int effectId)
{
    const CGameActor* actor = ActorOf(accountId);
    return actor && actor->HasEffect(effectId);
}

void CActorSessionHost::ActorLaunchEffect(int accountId, int effectId)
{
    if (CGameActor* actor = ActorOf(accountId))
        actor->LaunchEffect(effectId, 0.0f, 0.0f, 0.0f, 0);
}

void CActorSessionHost::SendActorMsg(int accountId, int msg, int arg)
{
    if (CGameActor* actor = ActorOf(accountId))
        actor->SendMsg(nullptr, msg, arg);
}

int CActorSessionHost::GetActorKind(int actorId)
{
    const CWorld* world = World();
    return world ? world->GetActorKind(actorId) : -1;
}

bool CActorSessionHost::GetActorSpriteJob(int actorId, int* job)
{
    const CWorld* world = World();
    return world && world->GetActorSpriteJob(actorId, job);
}

int CActorSessionHost::GetWorldMapFlag()
{
    const CWorld* world = World();
    return world ? world->GetWorldMapFlag() : 0;
}

int CActorSessionHost::GetWorldBattlefieldFlag()
{
    const CWorld* world = World();
    return world ? world->GetWorldBattlefieldFlag() : 0;
}

bool CActorSessionHost::WorldAllowsPartyMarks()
{
    const CWorld* world = World();
    return world && world->AllowsPartyMarks();
}

bool CActorSessionHost::GetLocalPlayerGuildId(int* guildId)
{
    const CWorld* world = World();
    return world && world->GetLocalPlayerGuildId(guildId);
}

bool CActorSessionHost::GetLocalPlayerState(int* state)
{
    const CWorld* world = World();
    const CGameObject* player = world ? world->GetPlayer() : nullptr;
    CGameObject::ActorFacts facts;
    if (!player || !player->GetActorFacts(facts))
        return false;
    if (state)
        *state = facts.stateKind;
    return true;
}

CSessionHost::ActorInfo CActorSessionHost::GetActorInfo(int accountId)
{
    const CWorld* world = World();
    return world ? world->GetActorInfo(accountId) : ActorInfo();
}

int CActorSessionHost::GetScreenWaveCounter()
{
    return g_screenWave.counter;
}

int CActorSessionHost::GetScreenWaveMode()
{
    return g_screenWave.mode;
}
