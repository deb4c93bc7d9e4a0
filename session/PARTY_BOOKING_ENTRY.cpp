#include "session/PARTY_BOOKING_ENTRY.h"

#include "foundation/file/CByteReader.h"

#include <algorithm>
#include <cstring>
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

std::array<uint8_t, PARTY_BOOKING_ENTRY::kSize> PARTY_BOOKING_ENTRY::Bytes() const
{
    std::array<uint8_t, kSize> out{};
    auto put = [&out](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    };
    put(0, static_cast<uint32_t>(index), 4);
    std::memcpy(out.data() + 4, name.data(), std::min(name.size(), kNameBytes));
    put(28, static_cast<uint32_t>(timeStamp), 4);
    put(32, static_cast<uint16_t>(level), 2);
    put(34, static_cast<uint16_t>(mapCode), 2);
    for (int i = 0; i < kJobSlots; ++i)
        put(36 + 2 * static_cast<size_t>(i), static_cast<uint16_t>(jobs[static_cast<size_t>(i)]), 2);
    return out;
}
