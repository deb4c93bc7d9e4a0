#include "actor/ObjectHooks.h"

ObjectHooks g_objectHooks;
