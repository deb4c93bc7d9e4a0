#include "tools/localserver/SampleStatus.h"

#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"

namespace
{

constexpr uint16_t kStatusPointsParam = 9;
constexpr uint16_t kFirstCostParam = 32;

} // namespace

SampleStatus::SampleStatus()
{
    for (size_t i = 0; i < m_values.size(); ++i)
        m_values[i] = kStartValues[i];
}

std::vector<uint8_t> SampleStatus::EnterMap() const
{
    // 0x00BD: the free points, each base value with the cost of its next raise, then the
    // derived values from attack to attack delay.
    PacketWriter p(0x00BD);
    p.U16(static_cast<uint32_t>(m_points));
    for (const auto& [value, cost] : m_values)
        p.U8(value).U8(cost);
    for (const int16_t value : kDerivedValues)
        p.U16(static_cast<uint16_t>(value));
    return p.Done();
}

std::vector<std::vector<uint8_t>> SampleStatus::Raise(const std::vector<uint8_t>& request)
{
    const PacketReader r(request);
    const uint16_t id = r.Size() >= 4 ? r.U16(2) : 0;
    const auto refused = [id] { return std::vector<std::vector<uint8_t>>{PacketWriter(0x00BC).U16(id).U8(0).U8(0).Done()}; };
    if (id < kFirstBase || id >= kFirstBase + m_values.size())
        return refused();
    const size_t index = id - kFirstBase;
    auto& [value, cost] = m_values[index];
    if (value >= kHighest || cost > m_points)
        return refused();
    m_points -= cost;
    ++value;
    // Every tenth value makes the next raise cost one point more.
    if ((value - 1) % 10 == 0)
        ++cost;
    return {PacketWriter(0x00BC).U16(id).U8(1).U8(value).Done(),
            PacketWriter(0x00B0).U16(kStatusPointsParam).U32(static_cast<uint32_t>(m_points)).Done(),
            PacketWriter(0x00BE).U16(static_cast<uint32_t>(kFirstCostParam + index)).U8(cost).Done()};
}
