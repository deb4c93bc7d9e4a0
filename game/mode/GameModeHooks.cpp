#include "game/mode/GameModeHooks.h"

GameModeHooks g_gameModeHooks;
