#pragma once

#include "foundation/math/Vec3f.h"

class CGameActor;
class CSkill;

// The visual behaviour of one newer skill, registered by skill id with the skill action
// manager. Every operation's default stands for the caller's ordinary handling, so a skill
// overrides only what it needs. An action carries no state: the manager makes one for a
// single call and deletes it right after.
class CSkillAction
{
public:
    virtual ~CSkillAction() = default;

    // The skill is aimed at players.
    virtual bool IsPlayerTargetSkill() const { return false; }
    // The actor state of the caster while it casts, and of the user when the skill fires.
    virtual int GetCastState() const { return 8; }
    virtual int GetUseState() const { return 7; }
    // True: a use on a target neither switches the user to the use state nor turns it.
    virtual bool KeepsUserState(int /*actionType*/) const { return false; }
    // True: a use on a target leaves the user's attack-motion speed unchanged.
    virtual bool KeepsMotionSpeed() const { return false; }
    // Casting starts: the casting visuals on the caster.
    virtual void OnCastBegin(int /*castTimeMs*/, CGameActor* /*caster*/) {}
    // Casting starts, before anything else of the cast is drawn; also for instant skills.
    virtual void OnCastTarget(CGameActor* /*caster*/, CGameActor* /*target*/) {}
    // Casting starts; a ground cast has no target and the position says where.
    virtual void OnCastAt(int /*castTimeMs*/, CGameActor* /*target*/, Vec3f /*position*/) {}
    // The server reports that the skill took effect on a target.
    virtual void OnSkillEffect(int /*level*/, CGameActor* /*source*/, CGameActor* /*target*/) {}
    // The skill was used on a ground cell (its centre).
    virtual void OnGroundSkill(Vec3f /*position*/, int /*level*/, CGameActor* /*user*/) {}
    // True: a ground use shows the user at the last frame of action 88 without turning it.
    virtual bool KeepsFacingOnGround() const { return false; }
    // The size of the ground-target scope drawn while the skill is aimed.
    virtual int GetGroundScopeSize() const { return 0; }
    // The skill was used on a target (an actor, or the ground unit carrying the target id).
    virtual void OnSkillUse(CGameActor* /*source*/, CGameActor* /*target*/, CSkill* /*targetUnit*/) {}
    // A damage hit of the skill is drawn on the target.
    virtual void OnHit(CGameActor* /*attacker*/, CGameActor* /*target*/) {}
    virtual int GetEffectId() const { return 16; }
};
