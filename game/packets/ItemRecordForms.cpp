#include "game/packets/ItemRecordForms.h"

#include "app/net/PacketReader.h"

namespace ItemRecordFormsTable
{

// A field of a record form: its offset and width in bytes; offset -1 when the form does
// not carry it.
struct Field
{
    int8_t at = -1;
    uint8_t width = 0;
};

// Every form starts with the inventory index (int16 at 0), the item id (uint32 at 2) and
// the type code (uint8 at 6). The flags byte holds identified (bit 0) and the tab flag
// (bit 1) on normal forms; identified, damaged and the tab flag (bits 0..2) on equipment.
struct Layout
{
    uint8_t size;
    bool equipment;
    Field amount, wear, location, identified, damaged, refine, cards, expiry, bind, view, flags, options, grade;
};

constexpr Field kNone{};
constexpr Field At(int at, int width = 1)
{
    return Field{static_cast<int8_t>(at), static_cast<uint8_t>(width)};
}

// amount, wear, location, identified, damaged, refine, cards, expiry, bind, view, flags, options, grade
constexpr Layout kLayouts[ItemRecordForms::FORM_COUNT] = {
    {12, false, At(8, 2), At(10, 2), kNone, At(7), kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone},
    {30, true, kNone, At(10, 2), At(8, 2), At(7), At(12), At(13), At(14), kNone, kNone, kNone, kNone, kNone, kNone},
    {28, false, At(8, 2), At(10, 2), kNone, At(7), kNone, kNone, At(12), kNone, kNone, kNone, kNone, kNone, kNone},
    {32, false, At(8, 2), At(10, 2), kNone, At(7), kNone, kNone, At(12), At(28, 4), kNone, kNone, kNone, kNone,
     kNone},
    {32, false, At(7, 2), At(9, 2), kNone, kNone, kNone, kNone, At(11), At(27, 4), kNone, kNone, At(31), kNone,
     kNone},
    {37, true, kNone, At(9, 2), At(7, 2), kNone, kNone, At(11), At(12), At(28, 4), At(32, 2), At(34, 2), At(36),
     kNone, kNone},
    {34, false, At(7, 2), At(9, 4), kNone, kNone, kNone, kNone, At(13), At(29, 4), kNone, kNone, At(33), kNone,
     kNone},
    {34, true, kNone, At(10, 2), At(8, 2), At(7), At(12), At(13), At(14), At(30, 4), kNone, kNone, kNone, kNone,
     kNone},
    {37, true, kNone, At(9, 2), At(7, 2), kNone, kNone, At(11), At(12), At(28, 4), At(32, 2), At(34, 2), At(36),
     kNone, kNone},
    {38, true, kNone, At(10, 2), At(8, 2), At(7), At(12), At(13), At(14), At(30, 4), At(34, 2), At(36, 2), kNone,
     kNone, kNone},
    {41, true, kNone, At(11, 4), At(7, 4), kNone, kNone, At(15), At(16), At(32, 4), At(36, 2), At(38, 2), At(40),
     kNone, kNone},
    {67, true, kNone, At(11, 4), At(7, 4), kNone, kNone, At(15), At(16), At(32, 4), At(36, 2), At(38, 2), At(66),
     At(41), kNone},
    {68, true, kNone, At(11, 4), At(7, 4), kNone, kNone, At(65), At(15), At(31, 4), At(35, 2), At(37, 2), At(67),
     At(40), At(66)},
};

uint32_t Read(const PacketReader& p, size_t base, Field f)
{
    const size_t at = base + static_cast<size_t>(f.at);
    switch (f.width)
    {
    case 1: return p.U8(at);
    case 2: return p.U16(at);
    default: return p.U32(at);
    }
}

} // namespace ItemRecordFormsTable

size_t ItemRecordForms::Size(Form form)
{
    return form < FORM_COUNT ? ItemRecordFormsTable::kLayouts[form].size : 0;
}

bool ItemRecordForms::IsEquipment(Form form)
{
    return form < FORM_COUNT && ItemRecordFormsTable::kLayouts[form].equipment;
}

int ItemRecordForms::Count(Form form, int length, int header)
{
    const int size = static_cast<int>(Size(form));
    if (size == 0 || length <= header)
        return 0;
    return (length - header) / size;
}

void ItemRecordForms::ReadOptions(ITEM_RECORD& record, const PacketReader& p, size_t at)
{
    int count = 0;
    for (int i = 0; i < kOptions; ++i)
        if (p.U16(at + static_cast<size_t>(i * kOptionSize)) != 0)
            ++count;
    record.randomOptionCount = count;
    for (int i = 0; i < count; ++i)
    {
        const size_t o = at + static_cast<size_t>(i * kOptionSize);
        ITEM_RECORD::RandomOption& option = record.randomOptions[static_cast<size_t>(i)];
        option.id = static_cast<uint16_t>(p.U16(o));
        option.value = p.I16(o + 2);
        option.parameter = static_cast<uint8_t>(p.U8(o + 4));
    }
}

ITEM_RECORD ItemRecordForms::Decode(Form form, const PacketReader& p, size_t at)
{
    using ItemRecordFormsTable::Read;
    ITEM_RECORD r;
    if (form >= FORM_COUNT)
        return r;
    const ItemRecordFormsTable::Layout& l = ItemRecordFormsTable::kLayouts[form];
    r.index = p.I16(at);
    r.SetItemId(static_cast<int>(p.U32(at + 2)));
    r.typeCode = static_cast<int>(p.U8(at + 6));
    if (l.equipment)
    {
        r.count = 1;
        r.locationBits = static_cast<int>(Read(p, at, l.location));
    }
    else
    {
        r.count = static_cast<int16_t>(Read(p, at, l.amount));
    }
    r.wearState = static_cast<int>(Read(p, at, l.wear));
    if (l.identified.at >= 0)
        r.identified = Read(p, at, l.identified) != 0;
    if (l.damaged.at >= 0)
        r.damaged = static_cast<uint8_t>(Read(p, at, l.damaged));
    if (l.refine.at >= 0)
        r.refineLevel = static_cast<int>(Read(p, at, l.refine));
    if (l.cards.at >= 0)
        for (size_t i = 0; i < ITEM_RECORD::kCardSlots; ++i)
            r.cards[i] = static_cast<int>(p.U32(at + static_cast<size_t>(l.cards.at) + i * 4));
    if (l.expiry.at >= 0)
        r.rentalTime = static_cast<int>(Read(p, at, l.expiry));
    if (l.bind.at >= 0)
        r.bindOnEquipType = static_cast<uint16_t>(Read(p, at, l.bind));
    if (l.view.at >= 0)
        r.viewId = static_cast<int>(Read(p, at, l.view));
    if (l.flags.at >= 0)
    {
        const uint32_t flags = Read(p, at, l.flags);
        r.identified = (flags & 1u) != 0;
        if (l.equipment)
        {
            r.damaged = static_cast<uint8_t>((flags >> 1) & 1u);
            r.tabFlag = static_cast<uint8_t>((flags >> 2) & 1u);
        }
        else
        {
            r.tabFlag = static_cast<uint8_t>((flags >> 1) & 1u);
        }
    }
    if (l.options.at >= 0)
        ReadOptions(r, p, at + static_cast<size_t>(l.options.at));
    if (l.grade.at >= 0)
        r.grade = static_cast<int16_t>(Read(p, at, l.grade));
    return r;
}
