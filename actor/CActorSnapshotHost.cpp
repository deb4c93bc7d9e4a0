#include "actor/CActorSnapshotHost.h"

#include "actor/ActorHooks.h"
#include "actor/CPlayer.h"
#include "world/CWorld.h"

namespace
{

CPlayer* Player()
{
    CWorld* world = g_actorHooks.currentWorld ? g_actorHooks.currentWorld() : nullptr;
    return world ? dynamic_cast<CPlayer*>(world->GetPlayer()) : nullptr;
}

} // namespace

bool CActorSnapshotHost::HasPlayerActor()
{
    return Player() != nullptr;
}

void CActorSnapshotHost::SetPlayerMountFlag(int value)
{
    if (CPlayer* player = Player())
        player->SetMountFlag(value);
}

void CActorSnapshotHost::SendPlayerActorMsg(int msg)
{
    if (CPlayer* player = Player())
        player->SendMsg(nullptr, msg);
}
