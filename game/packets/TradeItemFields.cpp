#include "game/packets/TradeItemFields.h"

#include "app/net/PacketReader.h"
#include "game/packets/ItemRecordForms.h"

//                                            size price amt w  idx type id ident dmg refine cards opts loc view grade extra
const TradeItemFields::Layout TradeItemFields::kShop63 = {63, 0, 4, 2, 6, 8, 9, 13, 14, 15, 16, 32, 57, 61, -1, -1};
const TradeItemFields::Layout TradeItemFields::kShop64Extra = {64, 0, 4, 2, 6, 8, 9, 13, 14, 15, 16, 32, 57, 61, -1, 63};
const TradeItemFields::Layout TradeItemFields::kShop64Grade = {64, 0, 4, 2, 6, 8, 9, 13, 14, 62, 15, 31, 56, 60, 63, -1};
const TradeItemFields::Layout TradeItemFields::kShop11 = {11, 0, 4, 2, -1, 6, 7, -1, -1, -1, -1, -1, -1, -1, -1, -1};
const TradeItemFields::Layout TradeItemFields::kOwnShop57 = {57, 0, 4, 2, 6, 8, 9, 13, 14, 15, 16, 32, -1, -1, -1, -1};
const TradeItemFields::Layout TradeItemFields::kOwnShop58 = {58, 0, 4, 2, 6, 8, 9, 13, 14, 15, 16, 32, -1, -1, -1, 57};
const TradeItemFields::Layout TradeItemFields::kExchange61 = {59, -1, 5, 4, -1, 4, 0, 9, 10, 11, 12, 28, 53, 57, -1, -1};
const TradeItemFields::Layout TradeItemFields::kExchange62 = {60, -1, 5, 4, -1, 4, 0, 9, 10, 58, 11, 27, 52, 56, 59, -1};

ITEM_RECORD TradeItemFields::Decode(const Layout& l, const PacketReader& p, size_t at)
{
    const auto off = [at](int field) { return at + static_cast<size_t>(field); };
    ITEM_RECORD r;
    if (l.price >= 0)
        r.price = r.basePrice = p.I32(off(l.price));
    r.count = l.amountWidth == 2 ? p.I16(off(l.amount)) : p.I32(off(l.amount));
    if (l.index >= 0)
        r.index = p.I16(off(l.index));
    r.typeCode = static_cast<int>(p.U8(off(l.type)));
    r.SetItemId(static_cast<int>(p.U32(off(l.itemId))));
    if (l.identified >= 0)
        r.identified = p.U8(off(l.identified)) != 0;
    if (l.damaged >= 0)
        r.damaged = static_cast<uint8_t>(p.U8(off(l.damaged)));
    if (l.refine >= 0)
        r.refineLevel = static_cast<int>(p.U8(off(l.refine)));
    if (l.cards >= 0)
        for (size_t i = 0; i < ITEM_RECORD::kCardSlots; ++i)
            r.cards[i] = static_cast<int>(p.U32(off(l.cards) + i * 4));
    if (l.options >= 0)
        ItemRecordForms::ReadOptions(r, p, off(l.options));
    if (l.location >= 0)
        r.locationBits = static_cast<int>(p.U32(off(l.location)));
    if (l.view >= 0)
        r.viewId = static_cast<int>(p.U16(off(l.view)));
    if (l.grade >= 0)
        r.grade = static_cast<int16_t>(p.U8(off(l.grade)));
    if (l.extraByte >= 0)
        r.extraB = static_cast<int>(p.U8(off(l.extraByte)));
    return r;
}

size_t TradeItemFields::Count(const Layout& l, const PacketReader& p, size_t header)
{
    return p.Size() > header && l.size > 0 ? (p.Size() - header) / l.size : 0;
}
