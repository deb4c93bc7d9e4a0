#include "game/mode/ActorSessionValues.h"

ActorSessionValues g_actorSession;
