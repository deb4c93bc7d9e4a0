#pragma once

#include <cstdint>
#include <string>

// One recruitment entry of the party board: the roles the party looks for, the levels that
// may join, its purpose (0 any, 1..6 quest, field, dungeon, MD, paradise group, other), a
// note and the party master who owns it. Texts are in the client's code page. Passed by
// value between the board windows, the manager and its requests.
class CAdvenPartyInfo
{
public:
    static constexpr int kNoMaxLevel = 999;

    virtual ~CAdvenPartyInfo() = default;

    bool Tanker = false;
    bool Healer = false;
    bool Dealer = false;
    bool Assist = false;
    int32_t MinLV = 0;
    int32_t MaxLV = kNoMaxLevel;
    int32_t Type = 0;
    std::string Memo;
    uint32_t AID = 0;
    uint32_t GID = 0;
    std::string CharName;

    bool operator==(const CAdvenPartyInfo&) const = default;
};
