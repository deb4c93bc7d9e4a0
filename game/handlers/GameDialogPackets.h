#pragma once

class CPacketDispatch;

// The packets that open or answer the game's small dialogs: the monster information
// (0x018C) and the slot machine's result (0x08B6). The alliance invitation (0x0171) is
// the guild packets'.
void InstallGameDialogPackets(CPacketDispatch& dispatch);
