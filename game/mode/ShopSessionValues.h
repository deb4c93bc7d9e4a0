#pragma once

#include "foundation/data/ITEM_RECORD.h"

#include <cstdint>
#include <vector>

// Shop values of the player's session the shop packets keep beside the session's lists:
// the slot count of the own shop set-up, the cash shop's two point balances, the block of
// paid items, and whether another player's buying store list came in. They live as long
// as the program, across map changes.
struct ShopSessionValues
{
    // The slots the shop set-up window offers (the server's count, clamped).
    int shopSlotCount = 0;
    uint32_t cashPoints = 0;
    uint32_t freePoints = 0;
    // 1: an account of a partner portal (service type 0). It may not open the cash shop's
    // list, and cash points are shown as the portal's coins.
    int isPortalAccount = 0;
    // Set when another player's buying store list arrived.
    int merchantListFlag = 0;
};

extern ShopSessionValues g_shopSession;
