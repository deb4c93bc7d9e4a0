#include "foundation/data/ITEM_RECORD.h"

#include "foundation/data/TaggedBlock.h"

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
    bindOnEquipType = 0;
    displayFlag = 0;
    markFlag = 0;
    newFlag = 0;
    hasIndex = 0;
    cost = 0;
    extraA = 0;
    extraB = 0;
    grade = 0;
    fromLink = 0;
    wearState = 0;
    damaged = 0;
    extraValue = 0;
    tabFlag = 0;
    movePending = 0;
}

bool ITEM_RECORD::IsEquipTypeCode(int type)
{
    switch (type)
    {
    case 4: case 5: case 8: case 9: case 11: case 12: case 13: case 14: case 15: case 21:
        return true;
    default:
        return false;
    }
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

namespace
{

enum ItemTag : uint16_t
{
    kItemBegin = 281,
    kItemEnd = 282,
    kItemType = 283,
    kItemLocation = 284,
    kItemIndex = 285,
    kItemWearState = 286,
    kItemCount = 287,
    kItemPrice = 288,
    kItemPrice2 = 289,
    kItemCards = 290,
    kItemId = 291,
    kItemName = 292,
    kItemIdentified = 293,
    kItemDamaged = 294,
    kItemRefine = 295,
    kItemBinding = 296,
    kItemExpireTime = 297,
    kItemView = 298,
};

// The name block is read as a text of at most this many bytes.
constexpr size_t kMaxNameBytes = 259;

} // namespace

void ITEM_RECORD::WriteSnapshot(std::vector<uint8_t>& out) const
{
    AppendTaggedMarker(out, kItemBegin);
    AppendTaggedValue<int32_t>(out, kItemType, typeCode);
    AppendTaggedValue<int32_t>(out, kItemIndex, index);
    AppendTaggedValue<int32_t>(out, kItemLocation, locationBits);
    AppendTaggedValue<int32_t>(out, kItemWearState, wearState);
    AppendTaggedValue<int32_t>(out, kItemCount, count);
    AppendTaggedValue<int32_t>(out, kItemPrice, price);
    AppendTaggedValue<int32_t>(out, kItemPrice2, basePrice);
    uint8_t cardBytes[kCardSlots * 4];
    for (int i = 0; i < kCardSlots; ++i)
        for (int b = 0; b < 4; ++b)
            cardBytes[i * 4 + b] = static_cast<uint8_t>(static_cast<uint32_t>(cards[size_t(i)]) >> (8 * b));
    AppendTaggedBlock(out, kItemCards, cardBytes, sizeof cardBytes);
    AppendTaggedValue<int32_t>(out, kItemId, GetItemId());
    AppendTaggedBlock(out, kItemName, name.data(), name.size());
    AppendTaggedValue<uint8_t>(out, kItemIdentified, identified ? 1 : 0);
    AppendTaggedValue<uint8_t>(out, kItemDamaged, damaged);
    AppendTaggedValue<int32_t>(out, kItemRefine, refineLevel);
    AppendTaggedValue<uint16_t>(out, kItemBinding, bindOnEquipType);
    AppendTaggedValue<int32_t>(out, kItemExpireTime, rentalTime);
    AppendTaggedValue<int32_t>(out, kItemView, viewId);
    AppendTaggedMarker(out, kItemEnd);
}

int ITEM_RECORD::ReadSnapshot(const uint8_t* data, size_t size)
{
    std::vector<TaggedRecord> records;
    const int used = ParseTaggedGroup(data, size, kItemBegin, &records);
    if (used < 0)
        return -1;
    for (const TaggedRecord& r : records)
    {
        switch (r.tag)
        {
        case kItemType: CopyTaggedValue(r, &typeCode); break;
        case kItemIndex: CopyTaggedValue(r, &index); break;
        case kItemLocation: CopyTaggedValue(r, &locationBits); break;
        case kItemWearState: CopyTaggedValue(r, &wearState); break;
        case kItemCount: CopyTaggedValue(r, &count); break;
        case kItemPrice: CopyTaggedValue(r, &price); break;
        case kItemPrice2: CopyTaggedValue(r, &basePrice); break;
        case kItemCards:
            for (size_t i = 0; i < size_t(kCardSlots) && i * 4 < r.length; ++i)
                CopyTaggedValue(TaggedRecord{r.tag, r.data + i * 4, r.length - i * 4}, &cards[i]);
            break;
        case kItemId:
        {
            int32_t id = 0;
            CopyTaggedValue(r, &id);
            // An empty slot has no id text; 0 names no item.
            if (id == 0)
                itemIdText.clear();
            else
                SetItemId(id);
            break;
        }
        case kItemName: name = TaggedText(r, kMaxNameBytes); break;
        case kItemIdentified:
        {
            uint8_t flag = identified ? 1 : 0;
            CopyTaggedValue(r, &flag);
            identified = flag != 0;
            break;
        }
        case kItemDamaged: CopyTaggedValue(r, &damaged); break;
        case kItemRefine: CopyTaggedValue(r, &refineLevel); break;
        case kItemBinding: CopyTaggedValue(r, &bindOnEquipType); break;
        case kItemExpireTime: CopyTaggedValue(r, &rentalTime); break;
        case kItemView: CopyTaggedValue(r, &viewId); break;
        default: break;
        }
    }
    return used;
}
