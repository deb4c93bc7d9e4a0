#include "data/barter/BarterMarketItem.h"

ITEM_RECORD BarterMarketItem::ToItemRecord() const
{
    ITEM_RECORD record;
    record.typeCode = typeCode;
    record.count = count;
    record.price = price;
    record.itemIdText = itemIdText;
    record.identified = true;
    record.locationBits = locationBits;
    record.viewId = viewId;
    return record;
}
