#include "game/handlers/SkillActionHooks.h"

SkillActionHooks g_skillActionHooks;
