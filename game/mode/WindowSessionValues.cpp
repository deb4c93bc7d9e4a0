#include "game/mode/WindowSessionValues.h"

WindowSessionValues g_windowSession;
