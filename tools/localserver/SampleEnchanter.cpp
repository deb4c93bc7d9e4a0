#include "tools/localserver/SampleEnchanter.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

namespace
{

constexpr int kSlotOrder[] = {3, 2};

std::vector<uint8_t> Result(int msgId, uint32_t value)
{
    return PacketWriter(0x0B9F).U32(static_cast<uint32_t>(msgId)).U32(value).Done();
}

bool IsKnife(const GuideShop& shop, int index)
{
    for (const GuideShop::Held& h : shop.Stacks())
        if (h.index == index)
            return h.item == GuideShop::kStartKnife.item && h.worn == 0;
    return false;
}

} // namespace

std::vector<std::vector<uint8_t>> SampleEnchanter::Open(GuideShop& shop)
{
    std::vector<std::vector<uint8_t>> out;
    if (!m_given)
    {
        m_given = true;
        out = shop.Receive(kBerry, 0, 20);
    }
    out.push_back(PacketWriter(0x0B9A).U8(10).U32(kListLow).U32(kListHigh).Done());
    return out;
}

int SampleEnchanter::FreeSlot(int index) const
{
    const auto found = m_cards.find(index);
    for (int slot : kSlotOrder)
        if (found == m_cards.end() || found->second[static_cast<size_t>(slot)] == 0)
            return slot;
    return -1;
}

bool SampleEnchanter::Pay(GuideShop& shop, int32_t berries, int32_t vodo, std::vector<std::vector<uint8_t>>& out)
{
    if (shop.Money() < vodo || !shop.UseUp(kBerry, berries, out))
        return false;
    shop.AddMoney(-vodo);
    out.push_back(shop.MoneyPacket());
    return true;
}

std::vector<std::vector<uint8_t>> SampleEnchanter::Enchant(GuideShop& shop, const std::vector<uint8_t>& request)
{
    std::vector<std::vector<uint8_t>> out;
    if (request.size() < 12)
        return out;
    const PacketReader r(request);
    const uint16_t id = r.U16(0);
    const int index = r.U16(10);
    if (r.U32(2) != kListLow || r.U32(6) != kListHigh || !IsKnife(shop, index))
    {
        out.push_back(Result(kRefused, 0));
        return out;
    }
    std::array<uint32_t, 4>& cards = m_cards[index];
    const int free = FreeSlot(index);
    int slot = -1;
    uint32_t value = 0;
    bool paid = false;
    switch (id)
    {
    case 0x0B9B:
        if (free < 0 || !(paid = Pay(shop, free == 3 ? 2 : 3, free == 3 ? 500 : 800, out)))
            break;
        slot = free;
        if (m_general++ % 3 == 2)
        {
            out.push_back(Result(kFailure, 0));
            return out;
        }
        value = free == 3 && m_general % 2 == 1 ? kMoth : kReed;
        break;
    case 0x0B9C:
    {
        const uint32_t chosen = request.size() >= 16 ? r.U32(12) : 0;
        if (free < 0 || chosen != (free == 3 ? kReed : kMoth) || !(paid = Pay(shop, 1, 2000, out)))
            break;
        slot = free;
        value = chosen;
        break;
    }
    case 0x0B9D:
    {
        const int chosenSlot = request.size() >= 14 ? r.U16(12) : -1;
        if ((chosenSlot != 3 && chosenSlot != 2) || cards[static_cast<size_t>(chosenSlot)] != kMoth ||
            !(paid = Pay(shop, 2, 3000, out)))
            break;
        slot = chosenSlot;
        value = kReed;
        break;
    }
    case 0x0B9E:
        if ((cards[3] == 0 && cards[2] == 0) || !(paid = Pay(shop, 1, 1000, out)))
            break;
        cards[3] = cards[2] = 0;
        out.push_back(Result(kSuccess, 0));
        return out;
    default:
        break;
    }
    if (!paid || slot < 0)
    {
        out.push_back(Result(kRefused, 0));
        return out;
    }
    cards[static_cast<size_t>(slot)] = value;
    out.push_back(Result(kSuccess, value));
    return out;
}
