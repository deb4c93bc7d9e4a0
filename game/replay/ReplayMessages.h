#pragma once

class CGameMsgHandlers;

// The game-mode messages that record and play back replays (274 to 281).
void InstallReplayMessages(CGameMsgHandlers& handlers);
