#pragma once

class CGameMsgHandlers;

// The message that runs a chat command: a = the command, b, c and d = its three
// argument texts (std::string) or b null for none.
void InstallChatCommandMessages(CGameMsgHandlers& handlers);
