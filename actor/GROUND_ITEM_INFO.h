#pragma once

#include "world/CMsgPayload.h"

#include <cstdint>

// A ground item's record, handed to the item with message 4 by the ground-item packets.
struct GROUND_ITEM_INFO : CMsgPayload
{
    static constexpr int kIdTextSize = 32;

    char idText[kIdTextSize] = {}; // the item id as decimal text; may lack its terminator
    int32_t objectId = 0;          // the ground item's object id
    int32_t cellX = 0;
    int32_t cellY = 0;
    int32_t subX = 0; // place inside the cell in sixteenths
    int32_t subY = 0;
    int32_t dropped = 0; // 1: just dropped, falls onto its cell
    int32_t amount = 0;
    int8_t identified = 0;
    int16_t itemType = 0;
    uint8_t showDropEffect = 0;
    int16_t dropEffectKind = 0; // 1..5 choose a drop effect, others none
};
