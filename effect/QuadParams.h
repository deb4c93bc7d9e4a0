#pragma once

#include <cstdint>

// The arguments of CParticle::BuildQuad as some effects keep them.
struct QuadParams
{
    uint8_t noBillboard = 0;
    float topV = 0.0f;
    float bottomV = 1.0f;
    float leftU = 0.0f;
    float rightU = 1.0f;
    uint8_t unused = 0;
    uint8_t depthFromRhw = 1;
};
