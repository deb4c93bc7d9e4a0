#include "data/social/CGuildMgr.h"

CGuildMgr g_guildMgr;
