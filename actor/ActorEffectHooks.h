#pragma once

#include "foundation/math/Vec3f.h"

#include <functional>

class CGameActor;

// The calls the actors make on the effect classes of their statuses; each acts on the
// owner's running effect of the id and does nothing when the owner has none.
enum class ActorEffectCall
{
    SetChargeCount, // (count): the charging-pierce orbs
    Shock,          // (): a cube curse ends with its shock
    SetPosition,    // (cell x, cell y): the cell the fallen angel's feather moves to
    SetBallCount,   // (count): the abyss balls
    SetOrbCount,    // (count): the sphere effects
    AddBall,        // (ball effect id, slot): one elemental ball into a slot
    RemoveBall,     // (slot)
    GetBallCount,   // () -> the balls held
    MoveToSlot,     // (slot): the first ball of a fresh effect moves to its slot
};

// What the actors' effects and statuses ask of the levels above them: the effect
// manager, the effect classes, the skill actions, the champion monsters and the sounds.
// Each entry is filled at start-up by the subsystem that owns the answer; an empty entry
// gives the neutral answer noted.
struct ActorEffectHooks
{
    // Effect manager: starts the class of the id for an owner id at a position, aimed at
    // a target id, with a colour parameter (-1: the class's own); false when empty or
    // refused.
    std::function<bool(int ownerId, int effectId, const Vec3f& position, int targetId, int colourParam)>
        launchEffect;
    // Effect manager: gives the owner's newest effect of the id a parameter; empty: nothing.
    std::function<void(int ownerId, int effectId, int param)> setEffectParam;
    // Effect manager: the owner runs an effect of the id; empty: none.
    std::function<bool(int ownerId, int effectId)> hasEffect;
    // Effect manager: ends the owner's effect of the id at once; empty: nothing.
    std::function<void(int ownerId, int effectId)> killEffect;
    // Effect classes: one call on the owner's effect of the id; the answer of the getters,
    // 0 when empty or when the owner has no such effect.
    std::function<int(int ownerId, int effectId, ActorEffectCall call, int a, int b)> effectCall;
    // Effect classes: the size factor of the owner's size effect; 0 when empty or none.
    std::function<float(int ownerId)> sizeFactor;
    // Champion monsters: the size bonus of a job; 0 when empty or the job has none.
    std::function<float(int job)> championSizeBonus;

    // Skill actions: a status without a handling of its own went on or off, with its value;
    // and the player's kept statuses are put back on it. Empty: nothing.
    std::function<void(int statusId, bool on, int value, CGameActor& actor)> onStatus;
    std::function<void(int statusId, int value, CGameActor& player)> onStatusRestore;
    // Skill actions: the user of the skill keeps its state and facing, keeps its motion
    // speed, or (on the ground) is shown at the last frame of action 88; empty: false.
    std::function<bool(int skillId, int actionType)> keepsUserState;
    std::function<bool(int skillId)> keepsMotionSpeed;
    std::function<bool(int skillId)> keepsFacingOnGround;
    // Skill targeting: the skill's use effect is shown on its user; empty: true.
    std::function<bool(int skillId)> showsSkillUseEffect;
    // Skill actions: a skill hit is drawn on the target; true when an action of the skill
    // showed it, so the hit's own effects stay off. Empty: false.
    std::function<bool(CGameActor* attacker, CGameActor& target, int skillId)> onHit;
    // Skill actions: the cast and use motions of the action registered for a skill; false
    // (and nothing written) when none is. Empty: false.
    std::function<bool(int skillId, int* castMotion, int* useMotion)> skillActionMotions;

    // Sounds: a sound file played at a world position; empty: silence.
    std::function<void(const char* fileName, const Vec3f& position)> playSound;
};
extern ActorEffectHooks g_actorEffectHooks;
