#pragma once

class CGameMsgHandlers;

// The small requests of the game's dialogs: restart or character selection (25, packet
// 0x00B2 with its type), the answer to an alliance invitation (120, 0x0172) and the
// memorial dungeon's leader command (306, 0x02CF).
void InstallGameDialogMessages(CGameMsgHandlers& handlers);
