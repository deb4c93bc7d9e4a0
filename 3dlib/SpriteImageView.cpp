#include "3dlib/SpriteImageView.h"

#include <cstring>

void WriteSpriteA1R5G5B5(const SpriteImageView& image, const uint32_t* palette, uint8_t* bits, int32_t pitch)
{
    if (!image.data || !palette || !bits || image.width <= 0 || image.height <= 0)
        return;
    size_t at = 0;
    int32_t pending = 0; // transparent texels still to write, carried across rows
    for (int32_t y = 0; y < image.height; ++y)
    {
        uint8_t* row = bits + static_cast<ptrdiff_t>(y) * pitch;
        for (int32_t x = 0; x < image.width; ++x)
        {
            uint16_t texel = 0;
            if (pending > 0)
                --pending;
            else
            {
                if (at >= image.size)
                    return;
                uint8_t b = image.data[at++];
                if (b != 0)
                    texel = static_cast<uint16_t>(palette[b]);
                else
                {
                    if (at >= image.size)
                        return;
                    pending = image.data[at++];
                    // A zero count writes nothing; otherwise this texel is the first of the run.
                    if (pending == 0)
                    {
                        --x;
                        continue;
                    }
                    --pending;
                }
            }
            std::memcpy(row + static_cast<ptrdiff_t>(x) * 2, &texel, 2);
        }
    }
}
