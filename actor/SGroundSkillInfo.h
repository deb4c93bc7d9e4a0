#pragma once

#include "world/CMsgPayload.h"

#include <cstdint>

// A skill used on a ground cell, handed to its user with actor message 38 and read only
// during the message.
struct SGroundSkillInfo : CMsgPayload
{
    int32_t skillId = 0;
    int32_t startTime = 0; // server tick
    int32_t cellX = 0;
    int32_t cellY = 0;
    int32_t level = 0;
};
