#include "tests/support/RecordWriters.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace fixtures
{
namespace
{

void Put(uint8_t* p, uint64_t v, int n)
{
    for (int i = 0; i < n; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}

} // namespace

void WriteServerRecord(const ServerRecord& r, uint8_t* p)
{
    std::memset(p, 0, ServerRecord::kSize);
    std::memcpy(p, r.ip, 4);
    Put(p + 4, static_cast<uint16_t>(r.port), 2);
    std::memcpy(p + 6, r.name, strnlen(r.name, 20));
    Put(p + 26, r.state, 2);
    Put(p + 28, r.property, 2);
    Put(p + 30, r.isNew, 2);
    std::memcpy(p + 32, r.host, strnlen(r.host, 128));
}

void WriteCharacterRecord(const CHARACTER_INFO2& c, uint8_t* p)
{
    std::memset(p, 0, CHARACTER_INFO2::kSize);
    Put(p + 0, c.charId, 4);
    Put(p + 4, static_cast<uint64_t>(c.baseExp), 8);
    Put(p + 12, static_cast<uint32_t>(c.money), 4);
    Put(p + 16, static_cast<uint64_t>(c.jobExp), 8);
    Put(p + 24, static_cast<uint32_t>(c.jobLevel), 4);
    Put(p + 28, static_cast<uint32_t>(c.stateValue1), 4);
    Put(p + 32, static_cast<uint32_t>(c.stateValue2), 4);
    Put(p + 36, static_cast<uint32_t>(c.optionFlags), 4);
    Put(p + 40, static_cast<uint32_t>(c.value40), 4);
    Put(p + 44, static_cast<uint32_t>(c.value44), 4);
    Put(p + 48, static_cast<uint16_t>(c.value48), 2);
    Put(p + 50, static_cast<uint64_t>(c.hp), 8);
    Put(p + 58, static_cast<uint64_t>(c.maxHp), 8);
    Put(p + 66, static_cast<uint64_t>(c.sp), 8);
    Put(p + 74, static_cast<uint64_t>(c.maxSp), 8);
    Put(p + 82, static_cast<uint16_t>(c.value82), 2);
    Put(p + 84, static_cast<uint16_t>(c.job), 2);
    Put(p + 86, static_cast<uint16_t>(c.hairStyle), 2);
    Put(p + 88, static_cast<uint16_t>(c.bodyStyle), 2);
    Put(p + 90, static_cast<uint16_t>(c.value90), 2);
    Put(p + 92, static_cast<uint16_t>(c.baseLevel), 2);
    Put(p + 94, static_cast<uint16_t>(c.value94), 2);
    Put(p + 96, static_cast<uint16_t>(c.headTop), 2);
    Put(p + 98, static_cast<uint16_t>(c.value98), 2);
    Put(p + 100, static_cast<uint16_t>(c.headMid), 2);
    Put(p + 102, static_cast<uint16_t>(c.headBottom), 2);
    Put(p + 104, static_cast<uint16_t>(c.hairColor), 2);
    Put(p + 106, static_cast<uint16_t>(c.clothesColor), 2);
    std::memcpy(p + 108, c.name, sizeof c.name);
    std::memcpy(p + 132, c.stats, 6);
    p[138] = c.slot;
    p[139] = c.byte139;
    Put(p + 140, c.unused140, 2);
    std::memcpy(p + 142, c.mapName, sizeof c.mapName);
    Put(p + 158, c.deleteTime, 4);
    Put(p + 162, c.robe, 4);
    Put(p + 166, c.slotChangeCount, 4);
    Put(p + 170, c.renameCount, 4);
    p[174] = c.sex;
}

std::array<uint8_t, PARTY_BOOKING_ENTRY::kSize> BookingEntryBytes(const PARTY_BOOKING_ENTRY& entry)
{
    std::array<uint8_t, PARTY_BOOKING_ENTRY::kSize> out{};
    Put(out.data(), static_cast<uint32_t>(entry.index), 4);
    std::memcpy(out.data() + 4, entry.name.data(),
                std::min(entry.name.size(), PARTY_BOOKING_ENTRY::kNameBytes));
    Put(out.data() + 28, static_cast<uint32_t>(entry.timeStamp), 4);
    Put(out.data() + 32, static_cast<uint16_t>(entry.level), 2);
    Put(out.data() + 34, static_cast<uint16_t>(entry.mapCode), 2);
    for (int i = 0; i < PARTY_BOOKING_ENTRY::kJobSlots; ++i)
        Put(out.data() + 36 + 2 * i, static_cast<uint16_t>(entry.jobs[static_cast<size_t>(i)]), 2);
    return out;
}

} // namespace fixtures
