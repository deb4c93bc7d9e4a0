#include "world/WorldHooks.h"

WorldHooks g_worldHooks;
