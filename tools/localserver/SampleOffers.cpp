#include "tools/localserver/SampleOffers.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "tools/sampledata/SamplePackages.h"

#include <algorithm>
#include <iterator>
#include <utility>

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

std::vector<std::vector<uint8_t>> SampleOffers::ChatStock(const LineNumber& lineNumber, GuideShop& shop)
{
    if (lineNumber("merge") == 1)
    {
        constexpr uint32_t kBerry = 501;
        std::vector<uint16_t> added;
        std::vector<std::vector<uint8_t>> out = shop.ReceiveApart(kBerry, 0, {3, 4}, added);
        PacketWriter list(0x096D);
        list.LengthField();
        for (const uint16_t index : shop.StacksOf(kBerry))
            list.U16(index);
        out.push_back(list.Done());
        return out;
    }
    if (lineNumber("package") == 1)
        return shop.Receive(SamplePackages::kBoxItem, SamplePackages::kBoxType, 1);
    return {};
}

std::vector<std::vector<uint8_t>> SampleOffers::ChoosePackage(const std::vector<uint8_t>& request, GuideShop& shop)
{
    if (request.size() < 16)
        return {};
    const PacketReader r(request);
    const uint16_t index = static_cast<uint16_t>(r.U16(2));
    const uint32_t box = r.U32(8), set = r.U32(12);
    std::vector<std::vector<uint8_t>> out;
    int32_t held = 0;
    for (const GuideShop::Held& h : shop.Stacks())
        if (h.index == index && h.item == box)
            held = h.amount;
    // The use is over either way; the box goes with the items given for it.
    out.push_back(PacketWriter(0x01C8).U16(index).U32(box).U32(r.U32(4)).U16(static_cast<uint32_t>(held)).U8(0).Done());
    const bool known = box == SamplePackages::kBoxItem &&
                       std::any_of(std::begin(SamplePackages::kSets), std::end(SamplePackages::kSets),
                                   [set](const SamplePackages::Set& s) { return s.id == set; });
    if (held == 0 || !known || !shop.UseUp(box, 1, out))
        return out;
    for (const SamplePackages::Item& item : SamplePackages::kItems)
        if (item.set == set)
            for (std::vector<uint8_t>& packet : shop.Receive(item.item, item.type, item.amount))
                out.push_back(std::move(packet));
    return out;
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
