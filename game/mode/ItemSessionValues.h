#pragma once

#include "foundation/data/ITEM_RECORD.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One row of the guild storage log.
struct GuildStorageLogRow
{
    uint32_t value1 = 0;
    uint32_t value2 = 0;
    uint8_t kind = 0;
    std::string text1;
    std::string text2;
    std::string displayName;
    int identified = 0;
    int typeCode = 0;
    int refineLevel = 0;
    std::array<int, 4> cards{};
    uint8_t lastByte = 0;
};

// Item values of the player's session the item packets and messages keep beside the
// session's lists: cart fill, storage form and locks, the bank, the swap cooldown and
// the guild storage log. They live as long as the program, across map changes.
struct ItemSessionValues
{
    int cartCount = 0, cartMaxCount = 0;
    // Tenths, as the server sends them divided by 10.
    int cartWeight = 0, cartMaxWeight = 0;
    // 0 the ordinary storage, otherwise the second storage form.
    int storageKind = 0;
    uint8_t storageBusy = 0;
    // 1 once a framed storage list has ended: the storage window shows the items instead
    // of its waiting notice.
    uint8_t storageListComplete = 0;
    int64_t bankBalance = 0;
    // When the last swap of the equipment sets went out.
    uint32_t swapCooldownTime = 0;
    // The title of the last shop the player opened (not while a replay plays).
    std::string lastShopTitle;
    // The shop set-up asks again before a price of ten million or more is taken (its
    // check box), and the own shop sounds each sale.
    int highPriceConfirm = 1;
    int saleSound = 1;
    // The value message 195 keeps for its request.
    uint16_t requestValue = 0;
    // The item-count limits of the inventory, cart and storage the server last gave, and
    // whether they changed since the item windows last looked.
    std::array<int, 3> itemCountLimits{};
    uint8_t itemCountLimitChanged = 0;
    // The inventory window's switches: sell lock (the personal tab's items stay out of
    // the NPC sell list), the personal tab sorted by kind and name, and the inventory
    // expansions bought (capacity 100 + count).
    uint8_t sellLock = 0;
    uint8_t personalTabSorted = 0;
    // Places added to the inventory's 100 (0 to 100), as the server last said (0x0B18).
    int inventoryExpansion = 0;
    // Negative while chat, skill and item use are barred.
    int useRestriction = 0;
    // The equipment-swap switch: Ctrl with a double click puts an item into the swap set.
    uint8_t swapSwitch = 0;
    // The storage windows' sort choice, one byte each for the default order, ascending
    // and descending names (the chosen one 1); kept for the run.
    std::array<uint8_t, 3> storageSort{1, 0, 0};
    // The open storage is the guild's, the permission the open reply gave (0: none) and
    // whether another member uses it.
    int guildStorageOpen = 0;
    int guildStoragePermission = 0;
    int guildStorageBusy = 0;
    std::vector<GuildStorageLogRow> guildLog;
    std::vector<GuildStorageLogRow> guildLogKind1;
    std::vector<GuildStorageLogRow> guildLogOther;
};

extern ItemSessionValues g_itemSession;
