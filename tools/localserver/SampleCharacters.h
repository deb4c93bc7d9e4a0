#pragma once

#include "app/login/CHARACTER_INFO2.h"

#include <cstdint>
#include <string>
#include <vector>

// What the local servers answer about the player's characters beyond the list: a new
// character made on the character server, and the game menu's leaving on the map server.
class SampleCharacters
{
public:
    // The first new character's number; each further one the next.
    static constexpr uint32_t kFirstNewCharId = 150101;
    // The refusal codes of 0x006E: the name is taken (0), the slot may not hold one (3).
    static constexpr uint8_t kNameTaken = 0, kSlotRefused = 3;
    static constexpr int kSlots = 9;

    // The answer to a make request (0x0A39: name, slot, hair colour, hair style, job,
    // sex): a name another character has (in any case) or a slot that is out of range or
    // taken is refused (0x006E with the code); else the new character joins the list,
    // level 1 on the map given, with the HP, SP, base values and money of `values` (those
    // the map server gives whoever enters), and comes back whole (0x0B6F with its record).
    static std::vector<uint8_t> Make(const std::vector<uint8_t>& request, std::vector<CHARACTER_INFO2>& characters,
                                     const std::string& mapName, const CHARACTER_INFO2& values);

    // The map server's answers to the game menu: a quit (0x018A) is allowed (0x018B, 0);
    // a return to the character selection (0x00B2 type 1) leaves the map for the login
    // mode (0x00B3 kind 1). Nothing for any other request.
    static std::vector<uint8_t> Leave(const std::vector<uint8_t>& request);
};
