#include "game/mode/WindowPacketHooks.h"

WindowPacketHooks g_windowPacketHooks;
