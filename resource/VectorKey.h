#pragma once

#include <cstdint>

// A scale or position key of a 2.x model node; the fourth value is kept, never used.
struct VectorKey
{
    int32_t frame = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float unused = 0.0f;
};
