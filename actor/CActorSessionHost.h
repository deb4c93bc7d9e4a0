#pragma once

#include "session/CSessionHost.h"

class CWorld;

// The actor part of what the session asks of the rest of the client: the actors of the
// game mode's world by account id (their effects, messages, kinds, sprite jobs and
// values), the local player's guild and state, the world's map flags and the screen
// wave. Without a world every answer is the base one: no actor, flags 0.
class CActorSessionHost : public CSessionHost
{
public:
    bool HasActor(int accountId) override;
    bool ActorHasEffect(int accountId, int effectId) override;
    void ActorLaunchEffect(int accountId, int effectId) override;
    void SendActorMsg(int accountId, int msg, int arg) override;
    int GetActorKind(int actorId) override;
    bool GetActorSpriteJob(int actorId, int* job) override;
    int GetWorldMapFlag() override;
    int GetWorldBattlefieldFlag() override;
    bool WorldAllowsPartyMarks() override;
    bool GetLocalPlayerGuildId(int* guildId) override;
    bool GetLocalPlayerState(int* state) override;
    ActorInfo GetActorInfo(int accountId) override;
    int GetScreenWaveCounter() override;
    int GetScreenWaveMode() override;

protected:
    // The game mode's world, else null.
    static CWorld* World();
};
