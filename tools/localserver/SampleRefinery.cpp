#include "tools/localserver/SampleRefinery.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

#include <iterator>

std::vector<std::vector<uint8_t>> SampleRefinery::Open(GuideShop& shop)
{
    std::vector<std::vector<uint8_t>> out;
    if (!m_given)
    {
        m_given = true;
        for (const auto& [item, amount] :
             {std::pair<uint32_t, int32_t>{kStone, 5}, {kOre, 2}, {kBlessing, 3}})
            for (std::vector<uint8_t>& packet : shop.Receive(item, 3, amount))
                out.push_back(std::move(packet));
    }
    out.push_back(PacketWriter(0x0AA0).Done());
    return out;
}

bool SampleRefinery::IsEquipment(const GuideShop& shop, int index)
{
    for (const GuideShop::Held& h : shop.Stacks())
        if (h.index == index)
            return h.type == 4 || h.type == 5;
    return false;
}

std::vector<uint8_t> SampleRefinery::ListFor(int index) const
{
    // id, length, index, blessings asked for, then item, chance and cost of each material.
    PacketWriter list(0x0AA2);
    list.LengthField().U16(static_cast<uint32_t>(index)).U8(1);
    const auto level = m_levels.find(index);
    const int refined = level == m_levels.end() ? 0 : level->second;
    const uint32_t stoneChance = refined < 4 ? 100 : 60;
    list.U32(kStone).U8(stoneChance).U32(static_cast<uint32_t>(kStoneCost));
    list.U32(kOre).U8(90).U32(static_cast<uint32_t>(kOreCost));
    return list.Done();
}

std::vector<uint8_t> SampleRefinery::List(const GuideShop& shop, const std::vector<uint8_t>& request) const
{
    const int index = request.size() >= 4 ? PacketReader(request).U16(2) : -1;
    if (!IsEquipment(shop, index))
        return PacketWriter(0x0AA2).LengthField().U16(0xFFFF).U8(0).Done();
    return ListFor(index);
}

std::vector<std::vector<uint8_t>> SampleRefinery::Refine(GuideShop& shop, const std::vector<uint8_t>& request)
{
    std::vector<std::vector<uint8_t>> out;
    if (request.size() < 9)
        return out;
    const PacketReader r(request);
    const int index = r.U16(2);
    const uint32_t material = r.U32(4);
    const bool blessed = r.U8(8) != 0;
    const int32_t cost = material == kStone ? kStoneCost : kOreCost;
    if (!IsEquipment(shop, index) || (material != kStone && material != kOre) || shop.Money() < cost ||
        !shop.UseUp(material, 1, out) || (blessed && !shop.UseUp(kBlessing, 1, out)))
        return out;
    shop.AddMoney(-cost);
    out.push_back(shop.MoneyPacket());
    // Success twice, then a failure that keeps the item as it was.
    const int result = m_tries++ % 3 == 2 ? 3 : 0;
    int& level = m_levels[index];
    if (result == 0)
        ++level;
    out.push_back(PacketWriter(0x0188)
                      .U16(static_cast<uint32_t>(result))
                      .U16(static_cast<uint32_t>(index))
                      .U16(static_cast<uint32_t>(level))
                      .Done());
    out.push_back(ListFor(index));
    return out;
}

namespace
{

struct SampleGradeSet
{
    uint32_t item;
    int32_t amount;
    int32_t cost;
    int32_t gradeLoss;
    uint8_t mayBeDestroyed;
};

// The shard set may destroy the item; the powder set keeps it but a failure takes a grade.
constexpr SampleGradeSet kSampleGradeSets[2] = {
    {SampleRefinery::kShard, 2, SampleRefinery::kShardCost, 0, 1},
    {SampleRefinery::kPowder, 3, SampleRefinery::kPowderCost, 1, 0}};
constexpr int32_t kSampleCatalystPerStep = 2;

} // namespace

std::vector<std::vector<uint8_t>> SampleRefinery::OpenGrade(GuideShop& shop)
{
    std::vector<std::vector<uint8_t>> out;
    if (!m_gradeGiven)
    {
        m_gradeGiven = true;
        for (const auto& [item, amount] :
             {std::pair<uint32_t, int32_t>{kShard, 6}, {kPowder, 6}, {kCatalyst, 6}})
            for (std::vector<uint8_t>& packet : shop.Receive(item, 3, amount))
                out.push_back(std::move(packet));
    }
    out.push_back(PacketWriter(0x0AE2).U8(8).U32(0).Done());
    return out;
}

std::vector<uint8_t> SampleRefinery::GradeInfo(const GuideShop& shop,
                                               const std::vector<uint8_t>& request) const
{
    const int index = request.size() >= 4 ? PacketReader(request).U16(2) : -1;
    PacketWriter info(0x0B5A);
    info.LengthField();
    if (!IsEquipment(shop, index))
        return info.U16(0xFFFF).Zero(28).Done();
    // base chance, chance-up item, items per step, steps, percent per step, two values
    info.U16(static_cast<uint32_t>(index))
        .U32(50)
        .U32(kCatalyst)
        .U32(kSampleCatalystPerStep)
        .U32(3)
        .U32(10)
        .U32(0)
        .U32(0);
    for (const SampleGradeSet& set : kSampleGradeSets)
        info.U32(set.item)
            .U32(static_cast<uint32_t>(set.amount))
            .U32(static_cast<uint32_t>(set.cost))
            .U32(static_cast<uint32_t>(set.gradeLoss))
            .U8(set.mayBeDestroyed);
    return info.Done();
}

std::vector<std::vector<uint8_t>> SampleRefinery::GradeEnchant(GuideShop& shop,
                                                               const std::vector<uint8_t>& request)
{
    std::vector<std::vector<uint8_t>> out;
    if (request.size() < 14)
        return out;
    const PacketReader r(request);
    const int index = r.U16(2);
    const uint32_t chosen = r.U32(4);
    const int32_t steps = r.U8(8) != 0 ? static_cast<int32_t>(r.U32(9)) : 0;
    if (!IsEquipment(shop, index) || chosen >= std::size(kSampleGradeSets) || steps < 0 || steps > 3)
        return out;
    const SampleGradeSet& set = kSampleGradeSets[chosen];
    if (shop.Money() < set.cost || !shop.UseUp(set.item, set.amount, out) ||
        (steps > 0 && !shop.UseUp(kCatalyst, steps * kSampleCatalystPerStep, out)))
        return out;
    shop.AddMoney(-set.cost);
    out.push_back(shop.MoneyPacket());
    // Success, then a failure, and round again.
    const int32_t result = m_gradeTries++ % 2 == 0 ? 0 : 1;
    int& grade = m_grades[index];
    if (result == 0 && grade < 4)
        ++grade;
    out.push_back(PacketWriter(0x0B5D)
                      .U16(static_cast<uint32_t>(index))
                      .U16(static_cast<uint32_t>(grade))
                      .U32(static_cast<uint32_t>(result))
                      .Done());
    return out;
}
