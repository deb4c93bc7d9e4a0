#pragma once

#include "world/CMsgPayload.h"

#include <cstdint>

// A skill unit's record, handed to the unit with message 45 by the unit-entry packets.
struct SSkillUnitInfo : CMsgPayload
{
    int32_t unitId = 0;    // the unit's object id
    int32_t creatorId = 0; // the character that made it
    int32_t kind = 0;      // the unit's kind, which is its job
    int32_t x = 0;         // cell
    int32_t y = 0;
    int32_t shown = 1; // the unit is visible
    int32_t radius = 0; // the range value (the packet's signed extra byte)
    int32_t level = 0;  // the skill level (the newest packet's second extra byte)
};
