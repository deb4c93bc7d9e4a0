#pragma once

class CGameMsgHandlers;

// The messages that end the mode's connection or send it back to the login.
void InstallGameModeControlMessages(CGameMsgHandlers& handlers);
