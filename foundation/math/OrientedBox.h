#pragma once

#include "foundation/math/Vec3f.h"

// A box given by its centre, three unit axes and the half extent along each axis.
struct OrientedBox
{
    float extent[3] = {0.0f, 0.0f, 0.0f};
    Vec3f centre;
    Vec3f axis[3];
};
