#include "actor/VelEffectViewHooks.h"

VelEffectViewHooks g_velEffectViewHooks;
