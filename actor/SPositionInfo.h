#pragma once

#include "foundation/math/Vec3f.h"
#include "world/CMsgPayload.h"

// A world position sent with an object message (29: move there).
struct SPositionInfo : CMsgPayload
{
    Vec3f position;
};
