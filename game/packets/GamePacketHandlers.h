#pragma once

class CPacketDispatch;

// Installs the receive operations built so far into the dispatch, by packet id.
void InstallGamePacketHandlers(CPacketDispatch& dispatch);
