#pragma once

#include "session/CSkillEffectHost.h"

// The actor part of what the session's skill-effect operations ask: an actor's id, place,
// facing and effects, launching on an actor, and the local player of the game mode's
// world. The effect, sound and game-mode parts keep the base answers until the host that
// covers them derives from this one.
class CActorSkillEffectHost : public CSkillEffectHost
{
public:
    int GetActorGid(CGameActor* actor) override;
    Vec3f GetActorPosition(CGameActor* actor) override;
    float GetActorFacing(CGameActor* actor) override;
    bool ActorHasEffect(CGameActor* actor, int effectId) override;
    CGameActor* GetLocalPlayer() override;
    CVelEffect* LaunchActorEffect(CGameActor* actor, int effectId, const Vec3f& offset, int option) override;
};
