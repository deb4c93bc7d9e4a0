#pragma once

#include <cstdint>

// One layer of a motion: an image of the sheet placed at (x, y) from the motion's
// origin, mirrored by flags bit 0, tinted, zoomed and rotated.
struct CSprClip
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t sprIndex = -1;
    int32_t flags = 0;
    // Red, green, blue, alpha as stored.
    uint8_t color[4] = {255, 255, 255, 255};
    float xZoom = 1.0f;
    float yZoom = 1.0f;
    int32_t angle = 0;
    // 0 palette image, 1 32-bit image.
    int32_t clipType = 0;
};
