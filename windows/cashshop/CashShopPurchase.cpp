#include "windows/cashshop/CashShopPurchase.h"

#include "windows/common/UIWindowPackets.h"

std::vector<uint8_t> CashShopPurchase::Make(const std::vector<Line>& lines, int32_t freeCash)
{
    const size_t length = 10 + 10 * lines.size();
    if (length > kMostBytes)
        return {};
    std::vector<uint8_t> out;
    out.reserve(length);
    UIWindowPackets::Put16(out, kPacketId);
    UIWindowPackets::Put16(out, static_cast<int>(length));
    UIWindowPackets::Put16(out, static_cast<int>(lines.size()));
    UIWindowPackets::Put32(out, freeCash);
    for (const Line& line : lines)
    {
        UIWindowPackets::Put32(out, line.itemId);
        UIWindowPackets::Put32(out, line.count);
        UIWindowPackets::Put16(out, line.category);
    }
    return out;
}
