#pragma once

#include "world/CMsgPayload.h"

#include <cstdint>

// A hit an actor takes, queued on it with actor message 27 by the one that strikes it: when
// it lands (a local millisecond tick), from whom, for how much, and how long the target's
// reaction lasts. Skill hits carry the two hit-effect values of their skill.
struct SHitInfo : CMsgPayload
{
    uint32_t time = 0;
    int32_t sourceId = 0;
    int32_t action = 0;
    int32_t damage = 0;
    int32_t hitCount = 0;
    int32_t motionTime = 0; // ms of the target's reaction; 0: none
    int32_t skillId = 0; // 0: a plain attack
    int32_t effectA = 0;
    int32_t effectB = 0;
    // The striker's weapon class when a player character strikes; -1 otherwise.
    int32_t weapon = -1;
};
