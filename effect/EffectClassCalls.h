#pragma once

#include "actor/ActorEffectHooks.h"

// The calls the actors make on the running effect classes of their statuses, spheres and
// balls: finds the owner's effect of the id in the effect manager and hands it the call
// when its class answers that call. The getters' answer; 0 without a manager, without
// such an effect, or for a call the effect's class does not take.
int CallEffectClass(int ownerId, int effectId, ActorEffectCall call, int a, int b);
