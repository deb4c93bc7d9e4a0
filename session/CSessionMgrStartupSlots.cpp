// Loaders that the start-up order calls at their fixed places and whose tables are not
// kept by the session yet: each does nothing until its table exists.
#include "session/CSessionMgr.h"

void CSessionMgr::LoadChatMacros() {}
