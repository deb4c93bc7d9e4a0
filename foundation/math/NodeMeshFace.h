#pragma once

#include <cstdint>
#include <vector>

// One triangle of a model node's mesh.
struct NodeMeshFace
{
    uint16_t vertex[3] = {0, 0, 0};
    uint16_t texVertex[3] = {0, 0, 0};
    uint16_t texture = 0;
    int32_t twoSided = 0;
    // Never empty once loaded: a face read without groups belongs to group 0.
    std::vector<int32_t> smoothGroups;
};
