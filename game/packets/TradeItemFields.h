#pragma once

#include "foundation/data/ITEM_RECORD.h"

#include <cstddef>
#include <cstdint>

class PacketReader;

// The item records of the shop, vending, exchange and paid-shop packets: where each
// field lies in one record (-1 when the record does not carry it), and how a record
// becomes an ITEM_RECORD. A price fills both price fields; options are counted and
// copied as the item lists copy them.
class TradeItemFields
{
public:
    struct Layout
    {
        size_t size;
        int price, amount, amountWidth, index, type, itemId, identified, damaged, refine, cards, options,
            location, view, grade, extraByte;
    };

    // Shop entry of 63 bytes (vending browse lists, the merchant list 0x0A8D).
    static const Layout kShop63;
    // 63-byte entry with one more byte at 63 (0x0B3D).
    static const Layout kShop64Extra;
    // 64-byte entry with the refine level and grade at its end (0x0B62).
    static const Layout kShop64Grade;
    // 11-byte entry: price, amount, type and item id (0x0A91).
    static const Layout kShop11;
    // The player's own-shop entry: the first 57 bytes of the shop entry, and the 58-byte
    // entry with one more byte.
    static const Layout kOwnShop57;
    static const Layout kOwnShop58;
    // The exchange partner's offers: 0x0A96 (refine level before the cards) and 0x0B42
    // (refine level and grade at the end). Both start at offset 2 of the packet.
    static const Layout kExchange61;
    static const Layout kExchange62;

    // The record at the offset; bytes past the packet's end read as 0.
    static ITEM_RECORD Decode(const Layout& layout, const PacketReader& packet, size_t at);
    // How many whole records of the layout follow a header of the given size.
    static size_t Count(const Layout& layout, const PacketReader& packet, size_t header);
};
