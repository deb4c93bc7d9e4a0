#pragma once

#include <cstdint>

// One texture vertex of a model node's mesh: a colour and a texture coordinate.
struct NodeMeshTexVertex
{
    uint32_t color = 0; // ARGB
    float u = 0.0f;
    float v = 0.0f;
};
