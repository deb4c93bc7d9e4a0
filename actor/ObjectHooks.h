#pragma once

#include "foundation/math/Vec3f.h"

#include <functional>
#include <string>

class CGameActor;

// What the ground items, skill units and small effect objects ask of the levels above
// the actors: the effect manager, the effect classes, the skill actions and the game
// mode. Each entry is filled at start-up by the subsystem that owns the answer; an empty
// entry gives the neutral answer noted.
struct ObjectHooks
{
    // Effect manager: starts the effect class of the id for an owner object id at a
    // world position; false (nothing started) when empty or refused.
    std::function<bool(int ownerId, int effectId, const Vec3f& position)> launchEffect;
    // Effect manager: the owner still has a running effect class; empty: none.
    std::function<bool(int ownerId)> hasEffects;
    // Effect classes: the cane effect (2307) of the owner finishes; empty: nothing.
    std::function<void(int ownerId)> finishCaneEffect;
    // Skill actions: a ground unit appeared or was updated, and a unit left; empty:
    // nothing.
    std::function<void(CGameActor& unit, int kind)> onUnitAppear;
    std::function<void(CGameActor& unit, int kind)> onUnitRemove;
    // Skill actions: the ground scope's size in cells of a skill (3, 5, 7 or 9); -2
    // (none) when empty.
    std::function<int(int skillId)> groundScopeSize;
    // Item data: the name a ground item of the id is shown with; empty or an empty
    // answer: the id text.
    std::function<std::string(int itemId, bool identified)> itemDisplayName;
    // Item data: the effect a ground item of the id shows while it lies there; -1 or 0
    // (and empty): none.
    std::function<int(int itemId)> itemEffectId;
    // Game mode: a ground item came into view; empty: nothing.
    std::function<void(int objectId)> addGroundItemId;
};
extern ObjectHooks g_objectHooks;
