#pragma once

#include "world/CMsgPayload.h"

#include <cstdint>

// The moving entry record: an actor that comes into view while it walks. The fields mean
// what the same names mean in SActorEntryInfo; the walk runs from the source cell (at the
// sub-cell point, sixteenths of a cell, 8 the centre) to the destination and began at the
// server tick moveStartTime. Sent with the appear messages 5, 6, 122 and 123.
struct SActorMoveEntryInfo : CMsgPayload
{
    int32_t aid = 0;
    int32_t job = 0;
    int32_t sex = 0;
    int32_t moveStartTime = 0;
    int32_t srcX = 0;
    int32_t srcY = 0;
    int32_t subX = 0;
    int32_t subY = 0;
    int32_t dstX = 0;
    int32_t dstY = 0;
    int32_t speed = 0;
    int32_t headStyle = 0;
    int32_t weapon = 0;
    int32_t shield = 0;
    int32_t accessory1 = 0;
    int32_t bodyState = 0;
    int32_t healthState = 0;
    int32_t option = 0;
    int32_t actorFlag = 0;
    int32_t npcEmblemVersion = 0; // filled by the oldest moving form only
    int32_t accessory2 = 0;
    int32_t accessory3 = 0;
    int32_t headPalette = 0;
    int32_t bodyPalette = 0;
    int32_t headDir = 0;
    int32_t guildId = 0;
    int32_t emblemVersion = 0;
    int32_t conduct = 0;
    int32_t effectFlags = 0;
    int32_t robe = 0;
    int32_t gid = 0;
    int32_t bodyStyle = 0;
};

using ACTOR_MOVE_APPEAR_INFO = SActorMoveEntryInfo;
