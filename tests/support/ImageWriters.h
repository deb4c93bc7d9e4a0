#pragma once

#include <cstdint>
#include <vector>

namespace fixtures
{

// A Windows bitmap: pixels are ARGB rows top first (alpha ignored). Depth 24 writes the
// colours; depth 8 writes the indexes with the given palette (RGB per entry) and the
// colours-used field.
std::vector<uint8_t> Bmp24(int32_t width, int32_t height, const std::vector<uint32_t>& argb);
// A 24-bit bitmap of one colour with a one-pixel rim: a plain button or panel.
std::vector<uint8_t> FramedBmp(int32_t width, int32_t height, uint32_t fill, uint32_t rim = 0xFF506880u);
std::vector<uint8_t> Bmp8(int32_t width, int32_t height, const std::vector<uint8_t>& indexes,
                          const std::vector<uint32_t>& paletteRgb, uint32_t colorsUsed);

// The program's own packed bitmap container: 24 bits as a plane of green and red and a
// plane of blue, rows top first; 8 bits with the palette (RGB per entry, count entries,
// 0 for 256) in two byte planes and the index rows of a bitmap. The size field is
// written with the decoder's key.
std::vector<uint8_t> PackedBmp24(uint16_t width, uint16_t height, const std::vector<uint32_t>& argb);
std::vector<uint8_t> PackedBmp8(uint16_t width, uint16_t height, const std::vector<uint8_t>& indexes,
                                const std::vector<uint32_t>& paletteRgb, uint32_t count);

// A Targa image of type 2, or 10 with the given packets as they stand.
std::vector<uint8_t> Tga(uint16_t width, uint16_t height, uint8_t bits, const std::vector<uint32_t>& argb);
std::vector<uint8_t> TgaRle(uint16_t width, uint16_t height, uint8_t bits, const std::vector<uint8_t>& packets);

} // namespace fixtures
