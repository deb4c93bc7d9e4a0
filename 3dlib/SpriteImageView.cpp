#include "3dlib/SpriteImageView.h"

#include <cstring>

void WriteSpriteA1R5G5B5(const SpriteImageView& image, const uint32_t* palette, uint8_t* bits, int32_t pitch)
{
    if (!palette || !bits)
        return;
    ForEachSpriteTexel(image, [&](int32_t x, int32_t y, uint8_t index) {
        const uint16_t texel = index ? static_cast<uint16_t>(palette[index]) : 0;
        std::memcpy(bits + static_cast<ptrdiff_t>(y) * pitch + static_cast<ptrdiff_t>(x) * 2, &texel, 2);
    });
}
