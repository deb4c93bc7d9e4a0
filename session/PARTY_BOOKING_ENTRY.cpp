#include "session/PARTY_BOOKING_ENTRY.h"

#include "foundation/file/CByteReader.h"

#include <utility>

bool PARTY_BOOKING_ENTRY::Read(const uint8_t* data, size_t size, PARTY_BOOKING_ENTRY& out)
{
    if (!data || size < kSize)
        return false;
    const CByteReader reader(data, kSize);
    PARTY_BOOKING_ENTRY entry;
    uint32_t index = 0, stamp = 0;
    uint16_t level = 0, map = 0;
    reader.U32At(0, index);
    reader.U32At(28, stamp);
    reader.U16At(32, level);
    reader.U16At(34, map);
    entry.index = static_cast<int32_t>(index);
    entry.name.assign(reinterpret_cast<const char*>(data + 4), strnlen(reinterpret_cast<const char*>(data + 4), kNameBytes));
    entry.timeStamp = static_cast<int32_t>(stamp);
    entry.level = static_cast<int16_t>(level);
    entry.mapCode = static_cast<int16_t>(map);
    for (int i = 0; i < kJobSlots; ++i)
    {
        uint16_t job = 0;
        reader.U16At(36 + 2 * static_cast<size_t>(i), job);
        entry.jobs[static_cast<size_t>(i)] = static_cast<int16_t>(job);
    }
    out = std::move(entry);
    return true;
}
