#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The player's clan: its names, member counts, map and the related clans (kind 0 and 1,
// in the order the server listed them). The clan window shows it.
class CClanInfo
{
public:
    struct Relation
    {
        int kind = 0;
        std::string name;
    };

    // Empties the texts and the relations and sets the numbers and the flag to 0.
    void Reset();

    std::string clanName;
    std::string masterName;
    // The clan's level; the clan window sets it to 1 while the player is in a clan.
    int level = 0;
    // Members online and the second member count the server sends beside it.
    int onlineMembers = 0;
    int secondMembers = 0;
    std::string mapName;
    int clanId = 0;
    uint8_t hasClan = 0;
    std::vector<Relation> relations;
};

extern CClanInfo g_clanInfo;
