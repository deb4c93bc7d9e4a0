#pragma once

#include <string>
#include <vector>

class CPacketDispatch;

// The NPC talk's close and menu, the NPC shops and markets (buy and sell lists, results),
// the cash shop's list and results, the barter market's list and the answer to opening
// the player's own shop: the map server's packets of those windows.
void InstallNpcShopPackets(CPacketDispatch& dispatch);

// The items of an NPC menu text: the text cut to the menu buffer (2,047 bytes, never
// inside a double-byte character), split at every ":"; empty pieces (colons in a row or
// at either end) are no items.
std::vector<std::string> NpcMenuItems(const std::string& text);
