#include "ui/UISnapHooks.h"

UISnapHooks g_uiSnapHooks;
