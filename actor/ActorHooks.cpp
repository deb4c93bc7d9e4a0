#include "actor/ActorHooks.h"

ActorHooks g_actorHooks;
