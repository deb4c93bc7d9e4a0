#pragma once

class CPacketDispatch;

// The packets that open or answer the game's small dialogs: the monster information
// (0x018C), the alliance invitation of another guild (0x0171) and the slot machine's
// result (0x08B6).
void InstallGameDialogPackets(CPacketDispatch& dispatch);
