#pragma once

#include <cstdint>
#include <string>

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
};
