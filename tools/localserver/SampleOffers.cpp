#include "tools/localserver/SampleOffers.h"

#include "app/net/PacketWriter.h"

namespace SampleOffersParts
{

// An equipment record of the repair and refine lists: index, item id, then 17 bytes.
void OfferEquipmentRecord(PacketWriter& p, const GuideShop::Held& held)
{
    p.U16(held.index).U32(held.item).Zero(17);
}

} // namespace SampleOffersParts

using namespace SampleOffersParts;

std::vector<std::vector<uint8_t>> SampleOffers::ChatOffer(const LineNumber& lineNumber, const GuideShop& shop)
{
    if (lineNumber("para") == 1)
    {
        PacketWriter p(0x0B7A);
        p.LengthField();
        for (const MarketGoods& g : kMarket)
            p.U32(g.item).U8(g.type).U32(g.price).U32(static_cast<uint32_t>(g.stock)).U16(g.weight).U32(0);
        return {p.Done()};
    }
    const bool repair = lineNumber("repair") == 1;
    const bool weapons = lineNumber("weapon") == 1;
    if (repair || weapons)
    {
        PacketWriter p(repair ? 0x01FC : 0x0221);
        p.LengthField();
        for (const GuideShop::Held& held : shop.Stacks())
            if (repair ? held.location != 0 : (held.location & GuideShop::kRightHand) != 0)
                OfferEquipmentRecord(p, held);
        return {p.Done()};
    }
    if (lineNumber("make") == 1)
    {
        PacketWriter p(0x018D);
        p.LengthField();
        for (uint32_t product : kProducts)
            p.U32(product).Zero(12);
        return {p.Done()};
    }
    return {};
}

std::vector<uint8_t> SampleOffers::MarketBought(const std::vector<uint8_t>& request)
{
    PacketWriter p(0x0B4E);
    p.LengthField();
    p.U16(0);
    for (size_t at = 4; at + 8 <= request.size(); at += 8)
    {
        const uint32_t item = request[at] | request[at + 1] << 8 | request[at + 2] << 16 |
                              static_cast<uint32_t>(request[at + 3]) << 24;
        const uint32_t amount = request[at + 4] | request[at + 5] << 8 | request[at + 6] << 16 |
                                static_cast<uint32_t>(request[at + 7]) << 24;
        for (const MarketGoods& g : kMarket)
            if (g.item == item)
                p.U32(item).U16(amount).U32(g.price);
    }
    return p.Done();
}
