#include "ui/UITagTextHooks.h"

UITagTextHooks g_uiTagTextHooks;
