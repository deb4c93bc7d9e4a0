#include "game/mode/SkillSessionValues.h"

SkillSessionValues g_skillSession;
