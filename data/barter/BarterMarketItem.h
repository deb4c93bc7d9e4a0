#pragma once

#include "foundation/data/ITEM_RECORD.h"

#include <string>

// One offer of the barter market.
struct BarterMarketItem
{
    std::string itemIdText;  // the offered item's id in decimal
    int count = 0;           // -1: no limit
    int typeCode = 0;
    int price = 0;           // vodo per item; barter offers carry none
    int payItemId = 0;       // the item paid with
    int payAmount = 0;       // how many of it one piece costs
    int weight = 0;
    bool noLimit = false;    // set exactly when count is -1
    int index = -1;          // the offer's index, -1 until set
    int locationBits = 0;
    int viewId = 0;          // a 16-bit value

    // A fresh item record for the item windows.
    ITEM_RECORD ToItemRecord() const;
};
