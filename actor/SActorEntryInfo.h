#pragma once

#include "world/CMsgPayload.h"

#include <cstdint>

// The standing entry record: what an actor that comes into view standing looks like, where
// it stands and in which state. The entry handlers fill it on their stack and send it with
// the appear messages (3, 4, 121, 124); the actor copies what it needs during the call.
// Every field is 0 until the handler fills it.
struct SActorEntryInfo : CMsgPayload
{
    int32_t aid = 0;
    int32_t job = 0;
    int32_t sex = 0;
    int32_t x = 0; // cell
    int32_t y = 0;
    int32_t dir = 0; // facing 0..15 as sent
    int32_t speed = 0;
    int32_t sizeX = 0; // the two size bytes of the entry
    int32_t sizeY = 0;
    int32_t headStyle = 0;
    int32_t weapon = 0;
    int32_t shield = 0;
    int32_t accessory1 = 0; // for a pet: its accessory item
    int32_t standState = 0; // 0 standing, 1 dead, 2 sitting
    int32_t bodyState = 0;
    int32_t healthState = 0;
    int32_t option = 0;
    int32_t actorFlag = 0;
    int32_t npcEmblemVersion = 0; // non-player objects: a copy of the emblem version
    int32_t accessory2 = 0;
    int32_t accessory3 = 0;
    int32_t headPalette = 0;
    int32_t bodyPalette = 0;
    int32_t headDir = 0;
    int32_t guildId = 0;
    int32_t emblemVersion = 0;
    int32_t conduct = 0; // the actor's value 4
    int32_t effectFlags = 0;
    int32_t robe = 0;
    int32_t gid = 0; // character id
    int32_t bodyStyle = 0;
};

// The name the older entry handlers use for the same record.
using ACTOR_APPEAR_INFO = SActorEntryInfo;
