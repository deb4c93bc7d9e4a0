#pragma once

#include "world/CMsgPayload.h"

#include <cstdint>

// The move record of actor message 0: the actor walks from the source cell (at the sub-cell
// point, sixteenths of a cell) to the destination, the walk having begun at the server tick.
struct SMoveInfo : CMsgPayload
{
    int32_t serverTick = 0;
    int32_t srcX = 0;
    int32_t srcY = 0;
    int32_t subX = 0;
    int32_t subY = 0;
    int32_t dstX = 0;
    int32_t dstY = 0;
};
