#include "actor/ActorOverlayHooks.h"

ActorOverlayHooks g_actorOverlayHooks;
uint8_t g_shopTitleSwitch = 1;
int32_t g_gaugeSuppressFlag = 0;
