#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// One party booking as the map server sends it: 48 bytes, little-endian, read field by
// field.
struct PARTY_BOOKING_ENTRY
{
    static constexpr size_t kSize = 48;
    static constexpr size_t kNameBytes = 24;
    static constexpr int kJobSlots = 6;

    int32_t index = 0;     // the server's key, increasing
    std::string name;      // the owner's character name (up to 24 bytes)
    int32_t timeStamp = 0; // seconds since 1970
    int16_t level = 0;     // the lowest wanted level
    int16_t mapCode = 0;   // high byte region number, low byte map index
    std::array<int16_t, kJobSlots> jobs{-1, -1, -1, -1, -1, -1}; // -1 where none

    // The entry at data (kSize bytes); false with the entry untouched when fewer remain.
    static bool Read(const uint8_t* data, size_t size, PARTY_BOOKING_ENTRY& out);
};
