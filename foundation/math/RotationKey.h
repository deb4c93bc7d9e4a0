#pragma once

#include <cstdint>

// One rotation key of a model node's animation track: a frame number and a quaternion.
struct RotationKey
{
    int32_t frame = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    void SetIdentity() { *this = RotationKey{}; }
};
