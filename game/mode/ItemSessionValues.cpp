#include "game/mode/ItemSessionValues.h"

ItemSessionValues g_itemSession;
