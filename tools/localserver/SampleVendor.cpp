#include "tools/localserver/SampleVendor.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <algorithm>
#include <cstdint>

namespace
{

// The status a player pushing a cart carries.
constexpr uint16_t kCartStatus = 673;

// The first 57 bytes of a shop entry: price, amount, index, type, item, identified,
// damaged, refine, cards and options (all empty here).
void WriteEntry(PacketWriter& p, const SampleVendor::Goods& g)
{
    p.U32(static_cast<uint32_t>(g.price)).U16(static_cast<uint32_t>(g.amount)).U16(g.index).U8(g.type).U32(g.item);
    p.U8(1).U8(0).U8(0).Zero(16).Zero(25);
}

// 0x0124: pieces of a cart stack added at its index (amount, item, identified, damaged,
// refine, cards).
std::vector<uint8_t> CartAddition(const SampleVendor::Goods& g, int32_t amount)
{
    return PacketWriter(0x0124)
        .U16(g.index)
        .U32(static_cast<uint32_t>(amount))
        .U32(g.item)
        .U8(1)
        .U8(0)
        .U8(0)
        .Zero(16)
        .Done();
}

// Pieces of any kind but equipment share one cart stack.
bool SharesCartStack(uint8_t type)
{
    return type != 4 && type != 5;
}

// Cart indexes handed out from here, as the sample stacks start.
constexpr uint16_t kFirstCartIndex = 2;

} // namespace

SampleVendor::SampleVendor()
    : m_goods(std::begin(kStartGoods), std::end(kStartGoods)),
      m_buyerWants(std::begin(kBuyerWants), std::end(kBuyerWants))
{
}

std::vector<uint8_t> SampleVendor::TitlePacket(uint32_t ownerId, const std::string& title)
{
    return PacketWriter(0x0131).U32(ownerId).Text(title, 80).Done();
}

std::vector<uint8_t> SampleVendor::GoodsList() const
{
    PacketWriter p(0x0133);
    p.LengthField().U32(kVendorId).U32(kStoreId);
    for (const Goods& g : m_goods)
    {
        WriteEntry(p, g);
        p.U32(0).U16(0); // location bits, view
    }
    return p.Done();
}

std::vector<std::vector<uint8_t>> SampleVendor::Buy(const std::vector<uint8_t>& request, int64_t* money,
                                                    std::vector<Goods>* bought)
{
    const PacketReader r(request);
    if (request.size() < 12 || r.U32(4) != kVendorId)
        return {};
    const size_t length = std::min<size_t>(r.U16(2), request.size());
    std::vector<std::pair<Goods*, int32_t>> wanted;
    int64_t cost = 0;
    for (size_t at = 12; at + 4 <= length; at += 4)
    {
        const auto amount = static_cast<int32_t>(r.U16(at));
        const uint16_t index = static_cast<uint16_t>(r.U16(at + 2));
        auto it = std::find_if(m_goods.begin(), m_goods.end(), [index](const Goods& g) { return g.index == index; });
        if (it == m_goods.end() || amount < 1 || amount > it->amount)
            continue;
        wanted.emplace_back(&*it, amount);
        cost += static_cast<int64_t>(it->price) * amount;
    }
    if (wanted.empty())
        return {};
    if (cost > *money)
        return {PacketWriter(0x0135).U16(wanted.front().first->index).U16(
                    static_cast<uint32_t>(wanted.front().second)).U8(1).Done()};
    *money -= cost;
    for (auto& [goods, amount] : wanted)
    {
        goods->amount -= amount;
        bought->push_back({goods->index, goods->item, goods->type, amount, goods->price});
    }
    m_goods.erase(std::remove_if(m_goods.begin(), m_goods.end(), [](const Goods& g) { return g.amount < 1; }),
                  m_goods.end());
    return {};
}

std::vector<std::vector<uint8_t>> SampleVendor::OfferSetup(int slots, uint32_t playerId)
{
    std::vector<std::vector<uint8_t>> out;
    m_cart.assign(std::begin(kCartStacks), std::end(kCartStacks));
    m_hasCart = true;
    m_cartPlaces.clear();
    out.push_back(
        PacketWriter(0x0983).U16(kCartStatus).U32(playerId).U8(1).U32(9999).U32(9999).U32(1).U32(0).U32(0).Done());
    out.push_back(PacketWriter(0x012B).Done());
    for (const Goods& g : m_cart)
        out.push_back(CartAddition(g, g.amount));
    out.push_back(PacketWriter(0x012D).U16(static_cast<uint32_t>(slots)).Done());
    return out;
}

std::vector<std::vector<uint8_t>> SampleVendor::IntoCart(uint32_t item, uint8_t type, int32_t amount,
                                                         uint32_t location)
{
    std::vector<std::vector<uint8_t>> out;
    if (!m_hasCart || amount < 1)
        return out;
    const int pieces = SharesCartStack(type) ? 1 : amount;
    const int32_t each = SharesCartStack(type) ? amount : 1;
    for (int piece = 0; piece < pieces; ++piece)
    {
        auto stack = SharesCartStack(type) ? std::find_if(m_cart.begin(), m_cart.end(),
                                                      [item](const Goods& g) { return g.item == item; })
                                       : m_cart.end();
        if (stack == m_cart.end())
        {
            uint16_t index = kFirstCartIndex;
            while (std::any_of(m_cart.begin(), m_cart.end(), [index](const Goods& g) { return g.index == index; }))
                ++index;
            m_cart.push_back({index, item, type, 0, 0});
            stack = m_cart.end() - 1;
            if (location != 0)
                m_cartPlaces[index] = location;
        }
        stack->amount += each;
        out.push_back(CartAddition(*stack, each));
    }
    return out;
}

bool SampleVendor::OutOfCart(uint16_t index, int32_t amount, Goods* taken, uint32_t* location,
                             std::vector<uint8_t>* removal)
{
    auto it = std::find_if(m_cart.begin(), m_cart.end(), [index](const Goods& g) { return g.index == index; });
    if (it == m_cart.end() || amount < 1 || amount > it->amount)
        return false;
    *taken = *it;
    taken->amount = amount;
    it->amount -= amount;
    *removal = PacketWriter(0x0125).U16(index).U32(static_cast<uint32_t>(amount)).Done();
    const auto place = m_cartPlaces.find(index);
    *location = place == m_cartPlaces.end() ? 0 : place->second;
    if (it->amount == 0)
    {
        m_cart.erase(it);
        if (place != m_cartPlaces.end())
            m_cartPlaces.erase(place);
    }
    return true;
}

std::vector<std::vector<uint8_t>> SampleVendor::MoveCart(const std::vector<uint8_t>& request, GuideShop& bag)
{
    std::vector<std::vector<uint8_t>> out;
    const PacketReader r(request);
    if (request.size() < 8 || (r.U16(0) != 0x0126 && r.U16(0) != 0x0127))
        return out;
    const auto index = static_cast<uint16_t>(r.U16(2));
    const auto amount = static_cast<int32_t>(std::min<uint32_t>(r.U32(4), INT32_MAX));
    if (r.U16(0) == 0x0126)
    {
        GuideShop::Held taken{};
        if (m_hasCart && bag.TakeAt(index, amount, &taken, out))
            for (std::vector<uint8_t>& added : IntoCart(taken.item, taken.type, taken.amount, taken.location))
                out.push_back(std::move(added));
        return out;
    }
    Goods taken{};
    uint32_t location = 0;
    std::vector<uint8_t> removal;
    if (OutOfCart(index, amount, &taken, &location, &removal))
    {
        out.push_back(std::move(removal));
        for (std::vector<uint8_t>& gained : bag.Receive(taken.item, taken.type, taken.amount, location))
            out.push_back(std::move(gained));
    }
    return out;
}

std::vector<std::vector<uint8_t>> SampleVendor::Open(const std::vector<uint8_t>& request, uint32_t playerId)
{
    const PacketReader r(request);
    if (request.size() < 85 || r.U8(84) != 1)
        return {};
    const size_t length = std::min<size_t>(r.U16(2), request.size());
    std::string title(request.begin() + 4, request.begin() + 84);
    title.resize(std::min(title.size(), title.find('\0')));
    m_ownShop.clear();
    for (size_t at = 85; at + 8 <= length; at += 8)
    {
        const uint16_t index = static_cast<uint16_t>(r.U16(at));
        const auto amount = static_cast<int32_t>(r.U16(at + 2));
        const auto price = static_cast<int32_t>(r.U32(at + 4));
        auto it = std::find_if(m_cart.begin(), m_cart.end(), [index](const Goods& g) { return g.index == index; });
        if (it == m_cart.end() || amount < 1 || amount > it->amount)
            continue;
        m_ownShop.push_back({index, it->item, it->type, amount, price});
    }
    if (m_ownShop.empty())
        return {PacketWriter(0x0A28).U8(1).Done()};
    PacketWriter list(0x0136);
    list.LengthField().U32(playerId);
    for (const Goods& g : m_ownShop)
        WriteEntry(list, g);
    return {list.Done(), PacketWriter(0x0A28).U8(0).Done(), TitlePacket(playerId, title)};
}

std::vector<uint8_t> SampleVendor::OfferPlacedStall(int slots, const std::vector<Stack>& bag)
{
    m_stallBag = bag;
    PacketWriter p(0x0A7E);
    p.LengthField().U8(static_cast<uint32_t>(slots));
    for (const Stack& s : m_stallBag)
        p.U16(s.index);
    return p.Done();
}

SampleVendor::PlacedStall SampleVendor::OpenPlacedStall(const std::vector<uint8_t>& request, uint32_t playerId)
{
    PlacedStall stall;
    const PacketReader r(request);
    if (request.size() < 88)
        return stall;
    const size_t length = std::min<size_t>(r.U16(2), request.size());
    std::string title(request.begin() + 4, request.begin() + 84);
    title.resize(std::min(title.size(), title.find('\0')));
    m_ownShop.clear();
    for (size_t at = 88; at + 8 <= length; at += 8)
    {
        const uint16_t index = static_cast<uint16_t>(r.U16(at));
        const auto amount = static_cast<int32_t>(r.U16(at + 2));
        const auto price = static_cast<int32_t>(r.U32(at + 4));
        auto it = std::find_if(m_stallBag.begin(), m_stallBag.end(), [index](const Stack& s) { return s.index == index; });
        if (it == m_stallBag.end() || amount < 1 || amount > it->amount)
            continue;
        m_ownShop.push_back({index, it->item, it->type, amount, price});
    }
    // Result 1 leaves the set-up open for another try.
    if (m_ownShop.empty() || title.empty())
    {
        stall.answers.push_back(PacketWriter(0x0A81).U8(100).U8(1).Done());
        return stall;
    }
    stall.cellX = static_cast<int>(r.U16(84));
    stall.cellY = static_cast<int>(r.U16(86));
    stall.title = title;
    m_stallStands = true;
    // The own list: stall id, owner, own-list flag, a day's time left, 63-byte entries.
    constexpr uint32_t kDayMs = 24u * 60u * 60u * 1000u;
    PacketWriter list(0x0A8D);
    list.LengthField().U32(kStallId).U32(playerId).U8(1).U32(kDayMs);
    for (const Goods& g : m_ownShop)
    {
        WriteEntry(list, g);
        list.U32(0).U16(0); // location bits, view
    }
    stall.answers.push_back(PacketWriter(0x0A81).U8(100).U8(0).Done());
    stall.answers.push_back(list.Done());
    return stall;
}

std::vector<uint8_t> SampleVendor::LeavePacket()
{
    return PacketWriter(0x0080).U32(kVendorId).U8(2).Done();
}

std::vector<uint8_t> SampleVendor::WithdrawPlacedStall()
{
    if (!m_stallStands)
        return {};
    m_stallStands = false;
    m_ownShop.clear();
    return PacketWriter(0x0080).U32(kStallId).U8(0).Done();
}

std::vector<uint8_t> SampleVendor::OfferBuyingStore(int slots)
{
    return PacketWriter(0x0A93).U8(static_cast<uint32_t>(slots)).Done();
}

std::vector<std::vector<uint8_t>> SampleVendor::OpenBuyingStore(const std::vector<uint8_t>& request, uint32_t playerId)
{
    const PacketReader r(request);
    if (request.size() < 89 || r.U8(8) != 1)
        return {};
    const size_t length = std::min<size_t>(r.U16(2), request.size());
    const uint32_t limit = r.U32(4);
    m_wanted.clear();
    m_buyingLimit = limit;
    std::string title(request.begin() + 9, request.begin() + 89);
    title.resize(std::min(title.size(), title.find('\0')));
    // Wanted entries: item, amount, price; the store's list: price, amount, type, item.
    PacketWriter list(0x0813);
    list.LengthField().U32(playerId).U32(limit);
    size_t wanted = 0;
    for (size_t at = 89; at + 10 <= length; at += 10)
    {
        const uint32_t item = r.U32(at);
        const uint32_t amount = r.U16(at + 4);
        const uint32_t price = r.U32(at + 6);
        if (item == 0 || amount == 0)
            continue;
        list.U32(price).U16(amount).U8(0).U32(item);
        m_wanted.push_back({0, item, 0, static_cast<int32_t>(amount), static_cast<int32_t>(price)});
        ++wanted;
    }
    if (wanted == 0)
        return {PacketWriter(0x0812).U16(1).U32(0).Done()};
    m_buyingStoreOpen = true;
    return {list.Done(), PacketWriter(0x0814).U32(playerId).Text(title, 80).Done()};
}

std::vector<std::vector<uint8_t>> SampleVendor::CloseBuyingStore(uint32_t playerId)
{
    if (!m_buyingStoreOpen)
        return {};
    m_buyingStoreOpen = false;
    m_wanted.clear();
    return {PacketWriter(0x081A).U16(0).Done(), PacketWriter(0x0816).U32(playerId).Done()};
}

namespace
{

std::vector<uint8_t> VisitorName()
{
    return PacketWriter(0x0194).U32(SampleVendor::kVisitorId).Text(SampleVendor::kVisitorName, 24).Done();
}

} // namespace

std::vector<std::vector<uint8_t>> SampleVendor::SellToVisitor(uint32_t now)
{
    if (m_ownShop.empty())
        return {};
    Goods& sold = m_ownShop.front();
    std::vector<uint8_t> sale =
        PacketWriter(0x09E5).U16(sold.index).U16(1).U32(kVisitorId).U32(now).U32(static_cast<uint32_t>(sold.price)).Done();
    if (--sold.amount == 0)
        m_ownShop.erase(m_ownShop.begin());
    return {sale, VisitorName()};
}

std::vector<std::vector<uint8_t>> SampleVendor::BuyFromVisitor(uint32_t now)
{
    if (!m_buyingStoreOpen || m_wanted.empty() || m_buyingLimit < m_wanted.front().price)
        return {};
    Goods& wanted = m_wanted.front();
    m_buyingLimit -= wanted.price;
    std::vector<uint8_t> trade = PacketWriter(0x09E6)
                                     .U32(wanted.item)
                                     .U16(1)
                                     .U32(static_cast<uint32_t>(wanted.price))
                                     .U32(static_cast<uint32_t>(m_buyingLimit))
                                     .U32(kVisitorId)
                                     .U32(now)
                                     .Done();
    if (--wanted.amount == 0)
        m_wanted.erase(m_wanted.begin());
    return {trade, VisitorName()};
}

std::vector<uint8_t> SampleVendor::BuyerTitlePacket()
{
    return PacketWriter(0x0814).U32(kBuyerId).Text(kBuyerTitle, 80).Done();
}

std::vector<uint8_t> SampleVendor::BuyerLeavePacket()
{
    return PacketWriter(0x0080).U32(kBuyerId).U8(2).Done();
}

std::vector<uint8_t> SampleVendor::BuyerList(const std::vector<uint8_t>& request) const
{
    if (request.size() < 6 || PacketReader(request).U32(2) != kBuyerId)
        return {};
    PacketWriter list(0x0818);
    list.LengthField().U32(kBuyerId).U32(kBuyerStoreId).U32(static_cast<uint32_t>(m_buyerMoney));
    for (const Goods& want : m_buyerWants)
        list.U32(static_cast<uint32_t>(want.price)).U16(static_cast<uint32_t>(want.amount)).U8(want.type).U32(want.item);
    return list.Done();
}

std::vector<SampleVendor::Goods> SampleVendor::SellToBuyer(const std::vector<uint8_t>& request,
                                                           const std::function<bool(const Goods&)>& handOver)
{
    const PacketReader r(request);
    if (request.size() < 12 || r.U32(4) != kBuyerId || r.U32(8) != kBuyerStoreId)
        return {};
    const size_t length = std::min<size_t>(r.U16(2), request.size());
    std::vector<Goods> taken;
    for (size_t at = 12; at + 8 <= length; at += 8)
    {
        const auto index = static_cast<uint16_t>(r.U16(at));
        const uint32_t item = r.U32(at + 2);
        const auto amount = static_cast<int32_t>(r.U16(at + 6));
        const auto want = std::find_if(m_buyerWants.begin(), m_buyerWants.end(),
                                       [item](const Goods& g) { return g.item == item; });
        // The money it brings pays for every want.
        if (want == m_buyerWants.end() || amount < 1 || amount > want->amount)
            continue;
        const Goods sold{index, item, want->type, amount, want->price};
        if (!handOver(sold))
            continue;
        want->amount -= amount;
        m_buyerMoney -= static_cast<int64_t>(amount) * want->price;
        taken.push_back(sold);
        if (want->amount == 0)
            m_buyerWants.erase(want);
    }
    return taken;
}
