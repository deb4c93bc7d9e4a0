#pragma once

class CGameMsgHandlers;

// The small requests of the game's dialogs: restart or character selection (25, packet
// 0x00B2 with its type), the answer to an alliance invitation (120, 0x0172), the
// memorial dungeon's leader command (306, 0x02CF), the player menu's moderation entries
// (24 with commands 23 and 24 ask for an amount) and the moderation requests they send
// (151, 152: 0x0149 for the menu's target).
void InstallGameDialogMessages(CGameMsgHandlers& handlers);
