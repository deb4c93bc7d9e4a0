#include "ui/UIManagerHooks.h"

UIManagerHooks g_uiManagerHooks;
