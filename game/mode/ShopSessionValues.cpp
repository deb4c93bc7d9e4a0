#include "game/mode/ShopSessionValues.h"

ShopSessionValues g_shopSession;
