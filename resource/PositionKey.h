#pragma once

#include <cstdint>

// A position key of a 1.x model node; the scene builds these from the node's position.
struct PositionKey
{
    int32_t frame = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
