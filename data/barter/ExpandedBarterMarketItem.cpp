#include "data/barter/ExpandedBarterMarketItem.h"

#include <cmath>

ITEM_RECORD ExpandedBarterMarketItem::ToItemRecord() const
{
    ITEM_RECORD record;
    record.typeCode = typeCode;
    record.count = count;
    record.price = price;
    record.itemIdText = itemIdText;
    record.identified = true;
    record.refineLevel = refineLevel;
    // A weight beyond the 16 bits is held at the nearest end rather than wrapped.
    float whole = std::trunc(weight);
    if (!(whole == whole))
        whole = 0.0f;
    if (whole > 32767.0f)
        whole = 32767.0f;
    if (whole < -32768.0f)
        whole = -32768.0f;
    record.weight = static_cast<int16_t>(whole);
    record.locationBits = locationBits;
    record.viewId = viewId;
    return record;
}
