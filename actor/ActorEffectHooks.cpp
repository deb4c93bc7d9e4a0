#include "actor/ActorEffectHooks.h"

ActorEffectHooks g_actorEffectHooks;
