#pragma once

#include <cstdint>
#include <vector>

// A look-alike of the player: the chat line "double 1" places a ground unit of kind 294
// made by the player two cells east of it (0x09CA), which the client shows as a copy of
// the player's character in its look; "double 0" takes the unit away (0x0120).
class SampleLookAlike
{
public:
    static constexpr uint32_t kUnitId = 110000090;
    static constexpr uint32_t kKind = 294;

    // The packets of the chat line's number (1 places, 0 removes; nothing for others).
    static std::vector<std::vector<uint8_t>> ChatLine(int number, uint32_t playerId, int cellX, int cellY);
};
