#pragma once

#include "world/CMsgPayload.h"

#include <cstdint>

// The action record of actor message 11: one object acted on another (an attack with its
// damage, picking up, sitting down, standing up). Times of motions are in milliseconds; the
// start time is a server tick.
struct ACTSTRUCT : CMsgPayload
{
    // Action type codes that are no attack.
    static constexpr int32_t kPickUp = 1;
    static constexpr int32_t kSitDown = 2;
    static constexpr int32_t kStandUp = 3;

    int32_t damage = 0;
    int32_t damage2 = 0;
    int32_t action = 0;
    int32_t targetId = 0;
    int32_t startTime = 0;
    int32_t hitCount = 0;
    int32_t targetCellX = -1; // -1 when the action has no cell
    int32_t targetCellY = -1;
    int32_t sourceMotionTime = 0;
    int32_t targetMotionTime = 0;
    int8_t flag = 0;
};
