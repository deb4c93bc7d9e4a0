#include "tools/localserver/GuideShop.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <algorithm>
#include <limits>

namespace
{

const GuideShop::Goods* FindGoods(uint32_t item)
{
    for (const GuideShop::Goods& g : GuideShop::kGoods)
        if (g.item == item)
            return &g;
    return nullptr;
}

// Equipment never stacks: each piece has an index of its own.
bool IsStackable(uint8_t type)
{
    return type != 4 && type != 5;
}

// The whole entries after a 4-byte head (id and length), at most as many as the length
// field and the bytes both hold.
size_t WholeEntries(const std::vector<uint8_t>& request, size_t size)
{
    if (request.size() < 4)
        return 0;
    const PacketReader r(request);
    const size_t length = std::min<size_t>(r.U16(2), request.size());
    return length > 4 ? (length - 4) / size : 0;
}

} // namespace

GuideShop::GuideShop()
{
    m_held.assign(std::begin(kStartStacks), std::end(kStartStacks));
    m_held.push_back(kStartKnife);
    m_held.insert(m_held.end(), std::begin(kStartWorn), std::end(kStartWorn));
}

int32_t GuideShop::SellPrice(uint32_t item)
{
    const Goods* g = FindGoods(item);
    if (g)
        return g->listPrice / 2;
    return 10;
}

GuideShop::Held* GuideShop::FindIndex(uint16_t index)
{
    for (Held& h : m_held)
        if (h.index == index)
            return &h;
    return nullptr;
}

std::vector<std::vector<uint8_t>> GuideShop::MakeVoriza(const std::vector<uint8_t>& request)
{
    constexpr size_t kHead = 8; // id, length, box item
    const PacketReader r(request);
    const size_t length = request.size() < 4 ? 0 : std::min<size_t>(r.U16(2), request.size());
    const size_t n = length > kHead ? (length - kHead) / 4 : 0;
    std::vector<std::pair<uint16_t, int32_t>> portions; // index, count (summed per index)
    for (size_t i = 0; i < n; ++i)
    {
        const auto index = static_cast<uint16_t>(r.U16(kHead + 4 * i));
        const auto count = static_cast<int32_t>(r.U16(kHead + 4 * i + 2));
        auto same = std::find_if(portions.begin(), portions.end(), [index](const auto& p) { return p.first == index; });
        if (same == portions.end())
            portions.emplace_back(index, count);
        else
            same->second += count;
    }
    const auto result = [](uint16_t code) { return PacketWriter(0x0A50).U16(code).Done(); };
    bool held = !portions.empty();
    for (const auto& [index, count] : portions)
    {
        const Held* h = FindIndex(index);
        held = held && count > 0 && h && h->worn == 0 && h->amount >= count;
    }
    if (!held)
        return {result(5)};
    std::vector<std::vector<uint8_t>> out;
    for (const auto& [index, count] : portions)
    {
        Held* h = FindIndex(index);
        h->amount -= count;
        out.push_back(PacketWriter(0x00AF).U16(index).U16(static_cast<uint32_t>(count)).Done());
        if (h->amount == 0)
            m_held.erase(m_held.begin() + (h - m_held.data()));
    }
    out.push_back(result(0));
    return out;
}

std::vector<uint8_t> GuideShop::GoodsList() const
{
    PacketWriter p(0x00C6);
    p.LengthField();
    for (const Goods& g : kGoods)
        p.U32(static_cast<uint32_t>(g.listPrice)).U32(static_cast<uint32_t>(g.price)).U8(g.type).U32(g.item);
    return p.Done();
}

std::vector<uint8_t> GuideShop::SellList() const
{
    PacketWriter p(0x00C7);
    p.LengthField();
    for (const Held& h : m_held)
    {
        if (h.worn != 0)
            continue;
        const auto price = static_cast<uint32_t>(SellPrice(h.item));
        p.U16(h.index).U32(price).U32(price);
    }
    return p.Done();
}

std::vector<uint8_t> GuideShop::MoneyPacket() const
{
    return PacketWriter(0x00B1).U16(20).U32(static_cast<uint32_t>(m_money)).Done();
}

std::vector<uint8_t> GuideShop::Obtained(const Held& stack, int32_t amount)
{
    // Index, amount, item, identified, damaged, refine, cards, location, type, result.
    PacketWriter p(0x00A0);
    p.U16(stack.index).U16(static_cast<uint32_t>(amount)).U32(stack.item).U8(1).U8(0).U8(0);
    p.Zero(16).U16(stack.location).U8(stack.type).U8(0);
    return p.Done();
}

std::vector<uint8_t> GuideShop::TakenOff(uint16_t index, uint32_t worn, uint8_t result)
{
    return PacketWriter(0x099A).U16(index).U32(worn).U8(result).Done();
}

std::vector<std::vector<uint8_t>> GuideShop::Equip(const std::vector<uint8_t>& request)
{
    const PacketReader r(request);
    if (request.size() < 8)
        return {};
    const auto index = static_cast<uint16_t>(r.U16(2));
    Held* piece = FindIndex(index);
    if (!piece || piece->location == 0 || IsStackable(piece->type))
        return {PacketWriter(0x0999).U16(index).U32(0).U16(0).U8(1).Done()};
    std::vector<std::vector<uint8_t>> out;
    if (piece->worn == 0)
        for (Held& h : m_held)
            if (&h != piece && (h.worn & piece->location) != 0)
            {
                out.push_back(TakenOff(h.index, h.worn, 0));
                h.worn = 0;
            }
    piece->worn = piece->location;
    out.push_back(PacketWriter(0x0999).U16(index).U32(piece->worn).U16(0).U8(0).Done());
    return out;
}

std::vector<std::vector<uint8_t>> GuideShop::Unequip(const std::vector<uint8_t>& request)
{
    if (request.size() < 4)
        return {};
    const auto index = static_cast<uint16_t>(PacketReader(request).U16(2));
    Held* piece = FindIndex(index);
    if (!piece || piece->worn == 0)
        return {TakenOff(index, 0, 1)};
    const uint32_t worn = piece->worn;
    piece->worn = 0;
    return {TakenOff(index, worn, 0)};
}

void GuideShop::Gain(uint16_t index, uint32_t item, uint8_t type, int32_t amount)
{
    if (Held* h = FindIndex(index))
        h->amount += amount;
    else
        m_held.push_back({index, item, type, amount, 0, 0});
}

std::vector<std::vector<uint8_t>> GuideShop::Buy(const std::vector<uint8_t>& request)
{
    // Entries of {u16 amount, u32 item id}.
    const PacketReader r(request);
    const size_t n = WholeEntries(request, 6);
    struct Wanted
    {
        const Goods* goods;
        int32_t amount;
    };
    std::vector<Wanted> wanted;
    int64_t cost = 0;
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 4 + 6 * i;
        const auto amount = static_cast<int32_t>(r.U16(at));
        const Goods* g = FindGoods(r.U32(at + 2));
        if (!g || amount <= 0)
            continue;
        wanted.push_back({g, amount});
        cost += static_cast<int64_t>(g->price) * amount;
    }
    if (cost > m_money)
        return {PacketWriter(0x00CA).U8(1).Done()};
    std::vector<std::vector<uint8_t>> out;
    m_money -= cost;
    for (const Wanted& w : wanted)
        GainGoods(w.goods->item, w.goods->type, w.amount, 0, out);
    out.push_back(MoneyPacket());
    out.push_back(PacketWriter(0x00CA).U8(0).Done());
    return out;
}

std::vector<std::vector<uint8_t>> GuideShop::Sell(const std::vector<uint8_t>& request)
{
    // Entries of {u16 inventory index, u16 amount}.
    const PacketReader r(request);
    const size_t n = WholeEntries(request, 4);
    std::vector<std::vector<uint8_t>> out;
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 4 + 4 * i;
        Held* h = FindIndex(static_cast<uint16_t>(r.U16(at)));
        const auto amount = static_cast<int32_t>(r.U16(at + 2));
        if (!h || h->worn != 0 || amount <= 0 || amount > h->amount)
            continue;
        h->amount -= amount;
        m_money = std::min<int64_t>(m_money + static_cast<int64_t>(SellPrice(h->item)) * amount,
                                    std::numeric_limits<int32_t>::max());
        out.push_back(PacketWriter(0x00AF).U16(h->index).U16(static_cast<uint32_t>(amount)).Done());
        if (h->amount == 0)
            m_held.erase(m_held.begin() + (h - m_held.data()));
    }
    out.push_back(MoneyPacket());
    out.push_back(PacketWriter(0x00CB).U8(0).Done());
    return out;
}

GuideShop::Held* GuideShop::FindItem(uint32_t item)
{
    for (Held& h : m_held)
        if (h.item == item)
            return &h;
    return nullptr;
}

std::vector<std::vector<uint8_t>> GuideShop::Receive(uint32_t item, uint8_t type, int32_t amount, uint32_t location)
{
    std::vector<std::vector<uint8_t>> out;
    if (amount > 0)
        GainGoods(item, type, amount, location, out);
    return out;
}

bool GuideShop::TakeAt(uint16_t index, int32_t amount, Held* taken, std::vector<std::vector<uint8_t>>& out)
{
    Held* h = FindIndex(index);
    if (!h || h->worn != 0 || amount < 1 || amount > h->amount)
        return false;
    *taken = *h;
    taken->amount = amount;
    h->amount -= amount;
    out.push_back(PacketWriter(0x00AF).U16(index).U16(static_cast<uint32_t>(amount)).Done());
    if (h->amount == 0)
        m_held.erase(m_held.begin() + (h - m_held.data()));
    return true;
}

void GuideShop::GainGoods(uint32_t item, uint8_t type, int32_t amount, uint32_t location,
                          std::vector<std::vector<uint8_t>>& out)
{
    const int pieces = IsStackable(type) ? 1 : amount;
    const int32_t each = IsStackable(type) ? amount : 1;
    for (int piece = 0; piece < pieces; ++piece)
    {
        Held* stack = IsStackable(type) ? FindItem(item) : nullptr;
        if (!stack)
        {
            uint16_t index = kFirstFreeIndex;
            while (FindIndex(index))
                ++index;
            // Equipment keeps where it is worn, so a piece gained can be put on.
            const Goods* goods = FindGoods(item);
            m_held.push_back({index, item, type, 0, location != 0 ? location : goods ? goods->location : 0, 0});
            stack = &m_held.back();
        }
        stack->amount += each;
        out.push_back(Obtained(*stack, each));
    }
}

std::vector<std::vector<uint8_t>> GuideShop::ReceiveApart(uint32_t item, uint8_t type,
                                                         const std::vector<int32_t>& amounts,
                                                         std::vector<uint16_t>& indexes)
{
    std::vector<std::vector<uint8_t>> out;
    for (const int32_t amount : amounts)
    {
        uint16_t index = kFirstFreeIndex;
        while (FindIndex(index))
            ++index;
        m_held.push_back({index, item, type, amount, 0, 0});
        indexes.push_back(index);
        out.push_back(Obtained(m_held.back(), amount));
    }
    return out;
}

std::vector<uint16_t> GuideShop::StacksOf(uint32_t item) const
{
    std::vector<uint16_t> out;
    for (const Held& h : m_held)
        if (h.item == item && h.worn == 0)
            out.push_back(h.index);
    return out;
}

std::vector<std::vector<uint8_t>> GuideShop::Merge(const std::vector<uint8_t>& request)
{
    const PacketReader r(request);
    const size_t n = WholeEntries(request, 2);
    std::vector<uint16_t> indexes;
    for (size_t i = 0; i < n; ++i)
    {
        const auto index = static_cast<uint16_t>(r.U16(4 + 2 * i));
        if (std::find(indexes.begin(), indexes.end(), index) == indexes.end())
            indexes.push_back(index);
    }
    const Held* first = indexes.empty() ? nullptr : FindIndex(indexes[0]);
    bool mergeable = first && first->worn == 0 && indexes.size() >= 2;
    int64_t total = 0;
    for (const uint16_t index : indexes)
    {
        const Held* h = FindIndex(index);
        mergeable = mergeable && h && h->worn == 0 && h->item == first->item;
        total += h ? h->amount : 0;
    }
    if (!mergeable || total > 0xFFFF)
        return {PacketWriter(0x096F).U16(0).U16(0).U8(1).Done()};
    std::vector<std::vector<uint8_t>> out;
    for (size_t i = 1; i < indexes.size(); ++i)
    {
        Held* h = FindIndex(indexes[i]);
        out.push_back(PacketWriter(0x00AF).U16(h->index).U16(static_cast<uint32_t>(h->amount)).Done());
        m_held.erase(m_held.begin() + (h - m_held.data()));
    }
    Held* kept = FindIndex(indexes[0]);
    kept->amount = static_cast<int32_t>(total);
    out.push_back(PacketWriter(0x096F).U16(kept->index).U16(static_cast<uint32_t>(total)).U8(0).Done());
    return out;
}

bool GuideShop::GiveUp(uint32_t item, int32_t amount, std::vector<std::vector<uint8_t>>& out)
{
    Held* h = FindItem(item);
    if (!h || h->amount < amount)
        return false;
    h->amount -= amount;
    out.push_back(PacketWriter(0x00AF).U16(h->index).U16(static_cast<uint32_t>(amount)).Done());
    if (h->amount == 0)
        m_held.erase(m_held.begin() + (h - m_held.data()));
    return true;
}

std::vector<uint8_t> GuideShop::BarterList()
{
    PacketWriter p(0x0B0E);
    p.LengthField();
    for (const BarterOffer& o : kBarterOffers)
        p.U32(o.item)
            .U8(o.type)
            .U32(static_cast<uint32_t>(o.stock))
            .U32(o.payItem)
            .U32(static_cast<uint32_t>(o.payAmount))
            .U32(static_cast<uint32_t>(o.weight))
            .U32(static_cast<uint32_t>(o.index));
    return p.Done();
}

std::vector<uint8_t> GuideShop::ExpandedBarterList()
{
    PacketWriter p(0x0B56);
    p.LengthField().U32(static_cast<uint32_t>(std::size(kExpandedOffers)));
    for (const ExpandedOffer& o : kExpandedOffers)
    {
        p.U32(o.item).U16(o.type).U32(static_cast<uint32_t>(o.stock)).U32(static_cast<uint32_t>(o.weight));
        p.U32(static_cast<uint32_t>(o.index)).U32(static_cast<uint32_t>(o.price));
        p.U32(static_cast<uint32_t>(o.materialCount));
        for (int k = 0; k < o.materialCount; ++k)
        {
            const Material& m = o.materials[k];
            p.U32(m.item).U16(m.refine).U32(static_cast<uint32_t>(m.count)).U16(m.type);
        }
    }
    return p.Done();
}

std::vector<std::vector<uint8_t>> GuideShop::Barter(const std::vector<uint8_t>& request)
{
    // Entries of {u32 item id, u32 amount, u16 inventory index of the payment, u32 shop index}.
    const PacketReader r(request);
    const size_t n = WholeEntries(request, 14);
    std::vector<std::vector<uint8_t>> out;
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 4 + 14 * i;
        const auto amount = static_cast<int32_t>(r.U32(at + 4));
        const auto index = static_cast<int32_t>(r.U32(at + 10));
        for (const BarterOffer& o : kBarterOffers)
            if (o.index == index && o.item == r.U32(at) && amount > 0 && amount <= 30000 &&
                GiveUp(o.payItem, o.payAmount * amount, out))
                GainGoods(o.item, o.type, amount, 0, out);
    }
    return out;
}

std::vector<std::vector<uint8_t>> GuideShop::ExpandedBarter(const std::vector<uint8_t>& request)
{
    // Entries of {u32 item id, u32 shop index, u32 amount}. The guide keeps no refine
    // levels, so offers asking for refined materials are refused.
    const PacketReader r(request);
    const size_t n = WholeEntries(request, 12);
    std::vector<std::vector<uint8_t>> out;
    for (size_t i = 0; i < n; ++i)
    {
        const size_t at = 4 + 12 * i;
        const auto index = static_cast<int32_t>(r.U32(at + 4));
        const auto amount = static_cast<int32_t>(r.U32(at + 8));
        for (const ExpandedOffer& o : kExpandedOffers)
        {
            if (o.index != index || o.item != r.U32(at) || amount <= 0 || amount > 30000 ||
                static_cast<int64_t>(o.price) * amount > m_money)
                continue;
            bool held = true;
            for (int k = 0; k < o.materialCount; ++k)
            {
                const Held* h = FindItem(o.materials[k].item);
                held = held && o.materials[k].refine == 0 && h && h->amount >= o.materials[k].count * amount;
            }
            if (!held)
                continue;
            for (int k = 0; k < o.materialCount; ++k)
                GiveUp(o.materials[k].item, o.materials[k].count * amount, out);
            m_money -= static_cast<int64_t>(o.price) * amount;
            GainGoods(o.item, static_cast<uint8_t>(o.type), amount, 0, out);
        }
    }
    out.push_back(MoneyPacket());
    return out;
}
