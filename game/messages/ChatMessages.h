#pragma once

class CGameMsgHandlers;

// The chat, whisper, emotion and performance-line messages of the game mode.
void InstallChatMessages(CGameMsgHandlers& handlers);
