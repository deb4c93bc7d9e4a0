#pragma once

#include "foundation/math/Vec3f.h"

#include <cstdint>

// A collision volume of a model: a box of half extents about its centre, placed and
// rotated (degrees) in model space. The working space is the scene's, filled when it
// places the model; it is zero after loading.
struct C3dVolumeBox
{
    Vec3f size;
    Vec3f position;
    Vec3f rotation;
    int32_t flag = 0;
    float scene[48] = {};
};
