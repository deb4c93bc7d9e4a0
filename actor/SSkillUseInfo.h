#pragma once

#include "world/CMsgPayload.h"

#include <cstdint>

// A skill used on a target, handed to its user with actor message 37 and read only
// during the message.
struct SSkillUseInfo : CMsgPayload
{
    int32_t skillId = 0;
    int32_t damage = 0;
    int32_t hitType = 0;
    int32_t targetId = 0;
    int32_t startTime = 0; // server tick
    int32_t level = 0;
    int32_t count = 0; // hits
    int32_t cellX = -1;
    int32_t cellY = -1;
    int32_t attackMotionTime = 0; // ms of the user's motion
    int32_t damageMotionTime = 0; // ms of the target's reaction
};
