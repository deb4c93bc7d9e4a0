#pragma once

#include <cstdint>
#include <vector>

namespace fixtures
{

// A layer offset file: per layer, per action, per motion a priority and an offset.
struct ImfWriter
{
    struct Entry
    {
        int32_t priority = 0;
        int32_t x = 0;
        int32_t y = 0;
    };

    float version = 1.01f;
    // layers[layer][action][motion]
    std::vector<std::vector<std::vector<Entry>>> layers;
    // When set, written as the last layer index in place of the real one.
    int32_t lastLayerOverride = INT32_MIN;

    std::vector<uint8_t> Bytes() const;
};

} // namespace fixtures
