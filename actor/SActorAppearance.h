#pragma once

#include <cstdint>

struct SActorEntryInfo;
struct SActorMoveEntryInfo;

// What the standing and the moving entry records share: the actor's identity, job, look,
// state words and guild. The appear messages take it from either record, so an actor sets
// itself up from both alike; the look values go on to the player characters' look.
struct SActorAppearance
{
    SActorAppearance() = default;
    explicit SActorAppearance(const SActorEntryInfo& entry);
    explicit SActorAppearance(const SActorMoveEntryInfo& entry);

    int32_t aid = 0;
    int32_t gid = 0;
    int32_t job = 0;
    int32_t sex = 0;
    int32_t speed = 0;
    int32_t headStyle = 0;
    int32_t weapon = 0;
    int32_t shield = 0;
    int32_t accessory1 = 0;
    int32_t accessory2 = 0;
    int32_t accessory3 = 0;
    int32_t bodyState = 0;
    int32_t healthState = 0;
    int32_t option = 0;
    int32_t actorFlag = 0;
    int32_t npcEmblemVersion = 0;
    int32_t headPalette = 0;
    int32_t bodyPalette = 0;
    int32_t headDir = 0;
    int32_t guildId = 0;
    int32_t emblemVersion = 0;
    int32_t conduct = 0;
    int32_t effectFlags = 0;
    int32_t robe = 0;
    int32_t bodyStyle = 0;
};
