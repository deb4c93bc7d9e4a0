#include "controls/common/UIControlHooks.h"

UIControlHooks g_uiControlHooks;
