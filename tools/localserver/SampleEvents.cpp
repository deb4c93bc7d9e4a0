#include "tools/localserver/SampleEvents.h"

#include "app/net/PacketWriter.h"

#include <algorithm>

namespace
{
// Made-up prizes that the sample item table knows.
constexpr uint32_t kPrizeItems[] = {501, 1201, 984, 6225, 7701, 7702};
} // namespace

uint32_t SampleEvents::PrizeItem(int stage, int column)
{
    return kPrizeItems[static_cast<size_t>(stage + column) % std::size(kPrizeItems)];
}

std::vector<uint8_t> SampleEvents::RouletteOpen() const
{
    const int column = m_finished ? m_column : 255;
    PacketWriter w(0x0A1A);
    w.U8(0).U32(0).U8(static_cast<uint32_t>(m_stage)).U8(static_cast<uint32_t>(column));
    w.U32(m_finished ? PrizeItem(m_stage, m_column) : 0);
    for (int32_t counter : m_counters)
        w.U32(static_cast<uint32_t>(counter));
    return w.Done();
}

std::vector<uint8_t> SampleEvents::RoulettePrizes()
{
    PacketWriter w(0x0A1C);
    w.LengthField().Zero(4);
    for (int stage = 0; stage < kStages; ++stage)
        for (int column = 0; column <= 8 - stage; ++column)
            w.U16(static_cast<uint32_t>(stage)).U16(static_cast<uint32_t>(column)).U32(PrizeItem(stage, column))
                .U16(static_cast<uint32_t>(1 + stage)).Zero(2);
    return w.Done();
}

std::vector<uint8_t> SampleEvents::RouletteSpin()
{
    // The point spent: the third counter first, then ten of the second or the first.
    if (m_counters[2] > 0)
        --m_counters[2];
    else if (m_counters[1] >= 10)
        m_counters[1] -= 10;
    else if (m_counters[0] >= 10)
        m_counters[0] -= 10;
    else
        return PacketWriter(0x0A20).U8(2).Zero(20).Done();
    // After a hit the next spin runs one stage higher.
    if (m_finished && m_stage < kStages - 1)
        ++m_stage;
    ++m_spins;
    const bool miss = m_spins % 3 == 0;
    m_column = (m_spins * 5) % (9 - m_stage);
    m_finished = !miss;
    PacketWriter w(0x0A20);
    w.U8(miss ? 3 : 0).U16(static_cast<uint32_t>(m_stage)).U16(static_cast<uint32_t>(m_column));
    w.U32(PrizeItem(m_stage, m_column));
    for (int32_t counter : m_counters)
        w.U32(static_cast<uint32_t>(counter));
    return w.Done();
}

std::vector<uint8_t> SampleEvents::RouletteCollect()
{
    const uint32_t item = PrizeItem(m_stage, std::max(m_column, 0) % (9 - m_stage));
    m_stage = 0;
    m_column = 255;
    m_finished = false;
    return PacketWriter(0x0A22).U8(0).U32(item).Done();
}

std::vector<uint8_t> SampleEvents::RouletteClose()
{
    return PacketWriter(0x0A1E).U8(0).Done();
}

std::vector<uint8_t> SampleEvents::AttendanceOpen(int days)
{
    m_attended = std::clamp(days, 0, 20);
    m_checkedToday = false;
    return PacketWriter(0x0AE2).U8(7).U32(static_cast<uint32_t>(m_attended * 10)).Done();
}

std::vector<uint8_t> SampleEvents::WindowRequest(const std::vector<uint8_t>& request) const
{
    if (request.size() < 3 || request[2] != kAttendanceRequest)
        return {};
    const int state = m_attended * 10 + (m_checkedToday ? 1 : 0);
    return PacketWriter(0x0AE2).U8(7).U32(static_cast<uint32_t>(state)).Done();
}

std::vector<uint8_t> SampleEvents::CheckIn()
{
    if (m_checkedToday)
        return PacketWriter(0x0AF0).U32(1).U32(static_cast<uint32_t>(m_attended)).Done();
    m_checkedToday = true;
    ++m_attended;
    return PacketWriter(0x0AF0).U32(0).U32(static_cast<uint32_t>(m_attended)).Done();
}
