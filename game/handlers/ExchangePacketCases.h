#pragma once

class CPacketDispatch;

// The exchange between two players answered, cancelled, finished or reset, and the
// party the player founded: the map server's packets of those windows.
void InstallExchangePacketCases(CPacketDispatch& dispatch);
