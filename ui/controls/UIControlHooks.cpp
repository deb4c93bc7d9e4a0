#include "ui/controls/UIControlHooks.h"

UIControlHooks g_uiControlHooks;
