#pragma once

#include <cstdint>
#include <vector>

// The purchase request of the cash shops (0x0848): the number of lines, the free cash to
// spend, then per line the item id, the quantity and the purchase category, 10 + 10 n
// bytes in all. The cash shop and the older item shop both send it.
class CashShopPurchase
{
public:
    static constexpr uint16_t kPacketId = 0x0848;
    // The request buffer holds 2,048 bytes.
    static constexpr size_t kMostBytes = 2048;

    struct Line
    {
        int itemId = 0;
        int count = 0;
        uint16_t category = 0;
    };

    // The request bytes; empty when they would not fit the buffer.
    static std::vector<uint8_t> Make(const std::vector<Line>& lines, int32_t freeCash);
};
