#pragma once

#include <cstdint>

// One key of a texture animation channel: a frame and the channel's value there.
struct TextureAnimKey
{
    int32_t frame = 0;
    float value = 0.0f;
};
