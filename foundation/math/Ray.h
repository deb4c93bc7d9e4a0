#pragma once

#include "foundation/math/Vec3f.h"

// A picking ray: origin, unit direction and the distance up to which hits count.
struct Ray
{
    Vec3f origin;
    Vec3f direction;
    float length = 0.0f;
};
