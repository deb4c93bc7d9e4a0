#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One party member or friend as the party and friend packets describe it.
struct PARTY_MEMBER
{
    int flags = 0;
    int accountId = 0;
    int charId = 0;
    std::string name;
    // The map the member is on, kept with the extension "rsw".
    std::string mapName;
    int mapState = 0;
    // 0 = logged in, anything else = logged out.
    int state = 0;
    uint32_t color = 0;
    int16_t x = 0;
    int16_t y = 0;
    int extra = 0;

    // The member as one tagged group (begin 251, end 252) appended to out; the position
    // and the extra value are not carried.
    void WriteSnapshot(std::vector<uint8_t>& out) const;
    // Reads one such group from the start of the range: the bytes used through its end
    // marker (the whole range without one), or -1 when the range does not start with the
    // group or a record runs past its end. Names are cut at 259 bytes.
    int ReadSnapshot(const uint8_t* data, size_t size);
};
