#pragma once

class CLoginSession;
class CSessionMgr;

// What the login learned about the account, the character and where it enters the map,
// copied into the session before the game mode's first map entry reads it there.
void HandOverLoginSession(const CLoginSession& login, CSessionMgr& session);
