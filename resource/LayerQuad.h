#pragma once

#include <cstdint>

// One screen quad of a composed character: four corners (x, y, depth) and a colour.
// Corner 0 and 2 span the quad's left-top and right-bottom.
struct LayerQuad
{
    float x[4] = {};
    float y[4] = {};
    float z[4] = {};
    uint32_t color = 0xFFFFFFFFu;
};
