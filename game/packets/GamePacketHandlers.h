#pragma once

class CPacketDispatch;

// Installs the receive operations built so far into the dispatch, by packet id.
void InstallGamePacketHandlers(CPacketDispatch& dispatch);
// The actor cases handled in the dispatch itself, and the actions and chat of actors.
void InstallActorPacketCases(CPacketDispatch& dispatch);
