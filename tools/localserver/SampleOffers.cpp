#include "tools/localserver/SampleOffers.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "tools/sampledata/SamplePackages.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

namespace SampleOffersParts
{

// An equipment record of the repair and refine lists: index, item id, then 17 bytes.
void OfferEquipmentRecord(PacketWriter& p, const GuideShop::Held& held)
{
    p.U16(held.index).U32(held.item).Zero(17);
}

// The type code of a product of the manufacture list, as the market lists it.
uint8_t OfferProductType(uint32_t item)
{
    for (const SampleOffers::MarketGoods& g : SampleOffers::kMarket)
        if (g.item == item)
            return g.type;
    return 0;
}

// The keepers who put items into the guild storage and took them out.
constexpr const char* kGuildKeepers[] = {"Aldwen", "Brisk", "Corvel"};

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
    if (lineNumber("storagelog") == 1)
        return {GuildStorageLog(kGuildLogEntries)};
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

std::vector<std::vector<uint8_t>> SampleOffers::Manufacture(const std::vector<uint8_t>& request, GuideShop& shop)
{
    if (request.size() < 18)
        return {};
    const PacketReader r(request);
    const uint32_t product = r.U32(2);
    if (product == 0)
        return {};
    if (std::find(std::begin(kProducts), std::end(kProducts), product) == std::end(kProducts))
        return {PacketWriter(0x018F).U16(1).U32(product).Done()};
    // The client gave the additives up already; only the server's own count follows.
    std::vector<std::vector<uint8_t>> toldAlready;
    for (size_t at = 6; at < 18; at += 4)
        if (const uint32_t additive = r.U32(at); additive != 0)
            shop.UseUp(additive, 1, toldAlready);
    std::vector<std::vector<uint8_t>> out = shop.Receive(product, OfferProductType(product), 1);
    out.push_back(PacketWriter(0x018F).U16(0).U32(product).Done());
    return out;
}

std::vector<std::vector<uint8_t>> SampleOffers::RefineWeapon(const std::vector<uint8_t>& request, const GuideShop& shop)
{
    if (request.size() < 6)
        return {};
    const auto index = static_cast<int32_t>(PacketReader(request).U32(2));
    if (index < 0)
        return {};
    for (const GuideShop::Held& held : shop.Stacks())
        if (held.index == index && (held.location & GuideShop::kRightHand) != 0)
            return {PacketWriter(0x0223).U32(0).U32(held.item).Done()};
    return {PacketWriter(0x0223).U32(2).U32(0).Done()};
}

std::vector<uint8_t> SampleOffers::GuildStorageLog(int entries)
{
    PacketWriter p(0x09DA);
    p.LengthField().U16(1).U16(static_cast<uint32_t>(entries));
    for (int i = 0; i < entries; ++i)
    {
        const MarketGoods& goods = kMarket[static_cast<size_t>(i) % std::size(kMarket)];
        // Times count down from the newest; every seventh entry is shown in red.
        const int minutes = 59 - i * 2;
        char when[27] = {};
        std::snprintf(when, sizeof when, "2026-12-16 %02d:%02d", 9 + minutes / 60, minutes % 60);
        p.U32(static_cast<uint32_t>(i + 1))
            .U32(goods.item)
            .U32(static_cast<uint32_t>(goods.type == 5 ? 1 : 5 + i))
            .U8(i % 2 == 0 ? 1 : 0)
            .U32(0)
            .Zero(8)
            .U8(1)
            .U16(goods.type)
            .Zero(16)
            .Text(kGuildKeepers[static_cast<size_t>(i) % std::size(kGuildKeepers)], 24)
            .Text(when, 24)
            .U8(i % 7 == 6 ? 1 : 0);
    }
    return p.Done();
}
