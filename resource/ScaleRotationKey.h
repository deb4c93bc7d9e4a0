#pragma once

#include <cstdint>

// A scale key of a 1.x model node with the quaternion of the node's rotation beside it;
// only the scale is ever evaluated.
struct ScaleRotationKey
{
    int32_t frame = 0;
    float sx = 1.0f;
    float sy = 1.0f;
    float sz = 1.0f;
    float qx = 0.0f;
    float qy = 0.0f;
    float qz = 0.0f;
    float qw = 1.0f;
};
