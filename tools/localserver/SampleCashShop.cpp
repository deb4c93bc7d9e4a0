#include "tools/localserver/SampleCashShop.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <algorithm>
#include <ctime>

namespace
{
constexpr int kCashLimitedTab = 9;
constexpr uint16_t kCashLimitedCategory = 8;
// The sale period of the limited goods: from a day ago for thirty days.
constexpr uint32_t kCashSaleDays = 30;
} // namespace

SampleCashShop::SampleCashShop()
{
    m_goods = {
        {12001, 0, 300, 0, 0, 0},  {12002, 2, 150, 0, 0, 0},   {12003, 2, 120, 0, 0, 0},
        {12004, 2, 90, 0, 0, 0},   {12005, 3, 480, 0, 0, 0},   {12006, 3, 260, 0, 0, 0},
        {501, 0, 20, 0, 0, 0},     {2201, 4, 800, 0, 0, 0},    {2301, 4, 1200, 0, 0, 0},
        {7001, 3, 60, 0, 0, 0},    {1201, 5, 700, 0, 0, 0},    {12005, 3, 500, 1, 0, 0},
        {12002, 2, 140, 1, 0, 0},  {12006, 3, 250, 2, 0, 0},   {12001, 0, 250, 8, 0, 0},
        {12003, 2, 100, 9, 5, 3},  {12004, 2, 70, 9, 10, 0},   {12006, 3, 0, 9, 1, 1},
    };
}

std::vector<std::vector<uint8_t>> SampleCashShop::TabLists() const
{
    std::vector<std::vector<uint8_t>> out;
    for (int tab = 0; tab < kCashLimitedTab; ++tab)
    {
        std::vector<const Good*> goods;
        for (const Good& g : m_goods)
            if (g.tab == tab)
                goods.push_back(&g);
        if (goods.empty())
            continue;
        PacketWriter p(0x08CA);
        p.U16(static_cast<uint32_t>(8 + 8 * goods.size())).U16(static_cast<uint32_t>(goods.size()));
        p.U16(static_cast<uint32_t>(tab));
        for (const Good* g : goods)
            p.U32(g->item).U32(static_cast<uint32_t>(g->price));
        out.push_back(p.Done());
    }
    return out;
}

std::vector<uint8_t> SampleCashShop::LimitedList() const
{
    std::vector<const Good*> goods;
    for (const Good& g : m_goods)
        if (g.tab == kCashLimitedTab)
            goods.push_back(&g);
    const uint32_t start = static_cast<uint32_t>(std::time(nullptr)) - 86400;
    PacketWriter p(0x0B4D);
    p.U16(static_cast<uint32_t>(6 + 24 * goods.size())).U16(0);
    for (const Good* g : goods)
        p.U32(g->item)
            .U32(static_cast<uint32_t>(g->perAccount))
            .U32(static_cast<uint32_t>(g->left))
            .U32(static_cast<uint32_t>(g->price))
            .U32(start)
            .U32(start + kCashSaleDays * 86400);
    return p.Done();
}

std::vector<uint8_t> SampleCashShop::Result(uint16_t result) const
{
    return PacketWriter(0x0849)
        .U32(0)
        .U16(result)
        .U32(static_cast<uint32_t>(m_cash))
        .U32(static_cast<uint32_t>(m_freeCash))
        .Done();
}

std::vector<std::vector<uint8_t>> SampleCashShop::Purchase(const std::vector<uint8_t>& request)
{
    const PacketReader r(request);
    if (request.size() < 10)
        return {Result(kResultUnknown)};
    const size_t n = r.U16(4);
    const int64_t freeUse = r.I32(6);
    if (request.size() < 10 + 10 * n || freeUse < 0 || freeUse > m_freeCash)
        return {Result(kResultShort)};
    int64_t total = 0;
    std::vector<std::pair<Good*, int32_t>> lines;
    for (size_t k = 0; k < n; ++k)
    {
        const size_t at = 10 + 10 * k;
        const uint32_t item = r.U32(at);
        const int32_t amount = r.I32(at + 4);
        const int category = static_cast<int16_t>(r.U16(at + 8));
        const int tab = category == kCashLimitedCategory ? kCashLimitedTab : category == -1 ? 8 : category;
        const auto good = std::find_if(m_goods.begin(), m_goods.end(),
                                       [&](const Good& g) { return g.item == item && g.tab == tab; });
        if (good == m_goods.end() || amount < 1 || (good->tab == kCashLimitedTab && amount > good->left))
            return {Result(kResultUnknown)};
        total += static_cast<int64_t>(good->price) * amount;
        lines.emplace_back(&*good, amount);
    }
    if (freeUse > total || total - freeUse > m_cash)
        return {Result(kResultShort)};
    m_cash -= static_cast<int32_t>(total - freeUse);
    m_freeCash -= static_cast<int32_t>(freeUse);
    for (auto& [good, amount] : lines)
    {
        if (good->tab == kCashLimitedTab)
            good->left -= amount;
        m_bought.push_back({good->item, good->type, amount});
    }
    std::vector<std::vector<uint8_t>> out = {Result(kResultDone)};
    if (std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.first->tab == kCashLimitedTab; }))
        out.push_back(LimitedList());
    return out;
}

std::vector<std::vector<uint8_t>> SampleCashShop::Answer(const std::vector<uint8_t>& request)
{
    if (request.size() < 2)
        return {};
    const PacketReader r(request);
    switch (r.U16(0))
    {
    case 0x08C9:
        return TabLists();
    case 0x0B4C:
        return {LimitedList()};
    case 0x0B6D:
    {
        const uint32_t tab = request.size() >= 6 ? r.U32(2) : 0;
        return {PacketWriter(0x0B6E)
                    .U32(static_cast<uint32_t>(m_cash))
                    .U32(static_cast<uint32_t>(m_freeCash))
                    .U32(tab <= 10 ? tab : 0)
                    .Done()};
    }
    case 0x0848:
        return Purchase(request);
    default:
        return {};
    }
}

std::vector<SampleCashShop::Bought> SampleCashShop::TakeBought()
{
    std::vector<Bought> out;
    out.swap(m_bought);
    return out;
}
