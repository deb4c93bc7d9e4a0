#pragma once

#include "foundation/data/ITEM_RECORD.h"

#include <cstddef>
#include <cstdint>

class PacketReader;

// The fixed-size item records of the list packets, and how each becomes an ITEM_RECORD.
// A form is a table of field offsets (absent fields are left as the cleared record has
// them); the older forms A to F and the newer N34 to E68 go through the same reader.
class ItemRecordForms
{
public:
    enum Form : uint8_t
    {
        FORM_A,   // normal, 12 bytes
        FORM_B,   // equipment, 30
        FORM_C,   // normal with cards, 28
        FORM_D,   // normal with cards and expiry, 32
        FORM_E,   // normal, 32, flags byte
        FORM_F,   // equipment, 37, flags byte
        FORM_N34, // normal, 34
        FORM_E34, // equipment, 34
        FORM_E37, // equipment, 37
        FORM_E38, // equipment, 38
        FORM_E41, // equipment, 41
        FORM_E67, // equipment, 67, options
        FORM_E68, // equipment, 68, options and grade
        FORM_COUNT
    };

    static constexpr int kOptions = 5;
    static constexpr int kOptionSize = 5;

    static size_t Size(Form form);
    static bool IsEquipment(Form form);
    // Decodes the record at the offset; bytes past the packet's end read as 0.
    static ITEM_RECORD Decode(Form form, const PacketReader& packet, size_t at);
    // How many whole records follow a header of the given size in a packet of that
    // length (the length word read as a signed value; never below 0).
    static int Count(Form form, int length, int header);
    // The five 5-byte options at the offset: the count is the number whose id is not 0,
    // and that many leading options are copied as sent.
    static void ReadOptions(ITEM_RECORD& record, const PacketReader& packet, size_t at);
};
