#pragma once

#include "foundation/data/ITEM_RECORD.h"

#include <string>
#include <vector>

// One offer of the expanded barter market.
struct ExpandedBarterMarketItem
{
    // One item an offer asks for in exchange.
    struct RequiredItem
    {
        int itemId = 0;
        int refineLevel = 0;
        int amount = 0;
        int price = 0;
    };

    int typeCode = 0;
    int count = 0;
    int price = 0;
    std::string itemIdText;  // decimal
    int refineLevel = 0;     // 0 in the market list as received
    float weight = 0.0f;     // the list's value divided by 10
    int locationBits = 0;
    int viewId = 0;          // a 16-bit value
    int index = -1;
    std::vector<RequiredItem> required;

    // A fresh item record for the item windows. The weight loses its fraction and is
    // kept within the record's 16 bits.
    ITEM_RECORD ToItemRecord() const;
};
