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

// Calls put(x, y, index) for the texels of the image, rows from the top, index 0 for
// transparent ones (a run may cross row ends; a zero count stands for nothing). Stops at
// the end of the data: a truncated image leaves the rest of its texels unvisited.
template <typename Put> void ForEachSpriteTexel(const SpriteImageView& image, Put&& put)
{
    if (!image.data || image.width <= 0 || image.height <= 0)
        return;
    size_t at = 0;
    int32_t pending = 0; // transparent texels still to visit, carried across rows
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x)
        {
            uint8_t index = 0;
            if (pending > 0)
                --pending;
            else
            {
                if (at >= image.size)
                    return;
                index = image.data[at++];
                if (index == 0)
                {
                    if (at >= image.size)
                        return;
                    pending = image.data[at++];
                    if (pending == 0)
                    {
                        --x; // an empty run: this texel is still to come
                        continue;
                    }
                    --pending;
                }
            }
            put(x, y, index);
        }
}

// Writes the image's texels (the low 16 bits of palette entries, 0 where transparent)
// into 16-bit rows pitch bytes apart.
void WriteSpriteA1R5G5B5(const SpriteImageView& image, const uint32_t* palette, uint8_t* bits, int32_t pitch);
