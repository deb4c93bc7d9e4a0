#pragma once

#include <cstddef>
#include <cstdint>

// A palette sprite frame as the sprite loader holds it: its size and its run-length
// data (a non-zero byte is a palette index; 0 followed by a count is that many
// transparent texels).
struct SpriteImageView
{
    int16_t width = 0;
    int16_t height = 0;
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// Writes the image's texels (the low 16 bits of palette entries) into 16-bit rows
// pitch bytes apart. Stops at the end of the data: a truncated image leaves the rest
// of its rectangle as it was.
void WriteSpriteA1R5G5B5(const SpriteImageView& image, const uint32_t* palette, uint8_t* bits, int32_t pitch);
