#pragma once

class CGameMsgHandlers;

// The messages that end the mode's connection or send it back to the login, and the one
// that hands out the mode's world name.
void InstallGameModeControlMessages(CGameMsgHandlers& handlers);
