#pragma once

#include "foundation/math/Vec3f.h"
#include "world/CMsgPayload.h"

#include <string>

// What a small effect object is started with (message 14, and 64 of an arrow): the
// sprite and action files it shows, an arrow's path and the creator's parameter.
struct SEffectObjectInfo : CMsgPayload
{
    std::string spr;
    std::string act;
    Vec3f start;
    Vec3f end;
    float param = 0.0f; // an arrow's flight time in ms; an attack effect's parameter
};
