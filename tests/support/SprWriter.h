#pragma once

#include <cstdint>
#include <vector>

namespace fixtures
{

// A sprite sheet file. Palette images are given as indexes (rows top first) and are
// written raw below version 0x201 and run-length compressed from it on, unless packed
// bytes are given; 32-bit images are ARGB rows top first and are written bottom row
// first as alpha, blue, green, red.
struct SprWriter
{
    struct PaletteImage
    {
        uint16_t width = 0;
        uint16_t height = 0;
        std::vector<uint8_t> indexes;
        // When not empty, written as the image's compressed data as it stands.
        std::vector<uint8_t> packed;
    };
    struct TrueColorImage
    {
        uint16_t width = 0;
        uint16_t height = 0;
        std::vector<uint32_t> argb;
    };

    uint16_t version = 0x201;
    std::vector<PaletteImage> paletteImages;
    std::vector<TrueColorImage> trueColorImages;
    // 256 entries of red, green, blue, unused; written from version 0x101 on.
    std::vector<uint8_t> palette = std::vector<uint8_t>(1024, 0);

    std::vector<uint8_t> Bytes() const;
};

} // namespace fixtures
