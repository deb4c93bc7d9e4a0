#include "foundation/data/ITEM_RECORD.h"

#include <cstdlib>

uint16_t ITEM_RECORD::s_placeholderOptionId = 9999;

void ITEM_RECORD::Clear()
{
    valid = 0;
    typeCode = 0;
    locationBits = 0;
    count = 0;
    price = 0;
    itemIdText.clear();
    identified = false;
    refineLevel = 0;
    weight = 0;
    viewId = 0;
    rental = 0;
    rentalTime = 0;
    cards.fill(0);
    randomOptionCount = 0;
    randomOptions.fill(RandomOption{});
    name.clear();
    index = 0;
    basePrice = 0;
    kind = 0;
    displayFlag = 0;
    markFlag = 0;
    newFlag = 0;
    hasIndex = 0;
    cost = 0;
    extraA = 0;
    extraB = 0;
}

void ITEM_RECORD::SetItemId(int id)
{
    itemIdText = std::to_string(id);
}

int ITEM_RECORD::GetItemId() const
{
    const long value = std::strtol(itemIdText.c_str(), nullptr, 10);
    if (value > 2147483647L || value < -2147483647L - 1)
        return 0;
    return static_cast<int>(value);
}
