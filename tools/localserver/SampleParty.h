#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The demo character's party and friends: the party list (0x0AE5: the player leading
// three made-up members, one of them logged out), the friend list (0x0201) and the
// friends' states (0x0206), sent when the map is entered; and, for the chat line
// "join <n>", a join request from a made-up applicant (0x0AE7) for the leader to answer.
class SampleParty
{
public:
    static constexpr const char* kPartyName = "Lanternfolk";

    static std::vector<std::vector<uint8_t>> EnterMap(uint32_t accountId, uint32_t charId, const std::string& charName,
                                                      int job, int level, const std::string& mapName);
    static std::vector<uint8_t> JoinRequest(int n);
};
