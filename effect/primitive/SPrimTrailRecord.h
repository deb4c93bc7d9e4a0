#pragma once

#include "foundation/math/Matrix.h"
#include "foundation/math/Vec3f.h"

#include <cstdint>

// One snapshot of an effect primitive on an earlier frame; entry 0 of the trail is the
// newest. Trail drawings show the primitive where, how large and how faded it was.
//
// Other names the launcher code uses: `distance` for radius, `size` for height, `spin` for
// angle, `rotation` for transform.
struct SPrimTrailRecord
{
    Vec3f position;
    Vec3f corners[4];
    float radius = 0.0f;
    float height = 0.0f; // scaled down with age by the trail shift
    float angle = 0.0f;
    Matrix transform;
    int32_t red = 0, green = 0, blue = 0; // written by ResetSegments only
    float alpha = 0.0f; // scaled down with age by the trail shift
    uint32_t argb = 0;
};
