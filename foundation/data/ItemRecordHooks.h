#pragma once

#include <functional>
#include <string>

// What an item record looks up to compose its display name: the item description table
// and the player-name dictionary sit above this level, so start-up fills these.
struct ItemRecordHooks
{
    // The identified or unidentified display name of an item id; null when it has none.
    std::function<const char*(int itemId, bool identified)> itemName;
    // The number of card slots of an item id.
    std::function<int(int itemId)> slotCount;
    // Whether the id is a card; its prefix and postfix texts (null when absent) go out.
    std::function<bool(int cardId, const char** prefix, const char** postfix)> cardTexts;
    // The name of a character id, empty when unknown.
    std::function<std::string(int charId)> playerName;
};

extern ItemRecordHooks g_itemRecordHooks;
