#pragma once

#include <cstdint>

class CPacketDispatch;

// Buying stores (the player's own and other players') and the deal list built from the
// inventory: the map server's packets of those windows.
void InstallBuyingStorePackets(CPacketDispatch& dispatch);

// Another player sold an item into the player's buying store: the store's entry of that
// item takes what was bought, the trade log gets a line and the windows refresh. An item
// the store does not buy changes nothing.
void BuyingStoreItemBought(uint32_t time, uint32_t itemId, int amount, int price, int value, uint32_t sellerId);
