#pragma once

#include <cstdint>

// The look of a player character as the look packets and entry records give it: what a
// drawn character, a character window and the actor all draw from. Ids are view ids of
// the sprite-name tables; 0 is "nothing worn" and an id the tables do not know draws no
// layer.
struct SCharacterLook
{
    int32_t job = 0;
    int32_t sex = 0;
    int32_t hairStyle = 0;
    int32_t weapon = 0;
    int32_t leftHand = 0;
    int32_t shield = 0;
    // Headgear of the layers 2, 3 and 4.
    int32_t headgear[3] = {0, 0, 0};
    int32_t lookKind9 = 0;
    int32_t bodyPalette = 0;
    int32_t hairPalette = 0;
    int32_t robe = 0;
    int32_t bodyStyle = 0;
};
