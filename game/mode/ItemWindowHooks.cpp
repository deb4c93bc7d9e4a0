#include "game/mode/ItemWindowHooks.h"

ItemWindowHooks g_itemWindowHooks;
