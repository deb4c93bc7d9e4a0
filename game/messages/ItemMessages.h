#pragma once

class CGameMode;
class CGameMsgHandlers;

// The item, drag, equipment, storage and cart messages.
void InstallItemMessages(CGameMsgHandlers& handlers);

// Whether a swap-set request (add, take out, exchange) is refused now: while trading
// (3001), with the trade flag (2999), opening or using a vending shop (3002), with the
// player's shop state set (3000) or talking to an NPC (3003), checked in that order. The
// first that holds puts its notice into the chat in red.
bool RefuseSwapRequest(const CGameMode& mode);
