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
    // The effect handed back is the launcher effect as its carrier knows it, so that the
    // messages below reach it.
    CVelEffect* LaunchActorEffect(CGameActor* actor, int effectId, const Vec3f& offset, int option) override;
    // Messages to a launcher effect carry their two values as given and the point as a
    // record the effect copies (CEffectMsgPayload); the handle reaches its effect through
    // start-up's conversion (VelEffectViewHooks). The aim is message 14 with values 0.
    void SendEffectAim(CVelEffect* effect, const Vec3f& position) override;
    void SendEffectMessage(CVelEffect* effect, int msg, int a, int b, const Vec3f& point) override;
    // The skill actions' motions, through the actor effect hooks.
    bool GetSkillActionMotions(int skillId, int* castMotion, int* useMotion) override;

    static constexpr int kEffectMsgAim = 14;
};
