#pragma once

class CPacketDispatch;

// The packets that open the game's small dialogs: the monster information (0x018C) and
// the alliance invitation of another guild (0x0171).
void InstallGameDialogPackets(CPacketDispatch& dispatch);
