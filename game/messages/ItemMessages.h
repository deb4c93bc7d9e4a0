#pragma once

class CGameMsgHandlers;

// The item, drag, equipment, storage and cart messages.
void InstallItemMessages(CGameMsgHandlers& handlers);
