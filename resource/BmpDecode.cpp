#include "resource/BmpDecode.h"

#include "foundation/file/CByteReader.h"

#include <cstdio>
#include <cstring>

namespace
{

constexpr size_t kHeaderEnd = 54;

uint32_t Opaque(uint8_t r, uint8_t g, uint8_t b)
{
    return 0xFF000000u | uint32_t{r} << 16 | uint32_t{g} << 8 | b;
}

} // namespace

bool DecodeBmp(const uint8_t* data, size_t size, bool emblemOnly, DecodedImage& out)
{
    out = {};
    if (size >= 12 && std::memcmp(data, "Varnokeltrip", 12) == 0)
        return false;
    if (size < kHeaderEnd || data[0] != 'B' || data[1] != 'M')
        return false;
    CByteReader in(data, size);
    uint32_t pixelOffset = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bits = 0;
    uint32_t colorsUsed = 0;
    in.Seek(10);
    in.U32(pixelOffset);
    in.Seek(18);
    in.I32(width);
    in.I32(height);
    in.Seek(28);
    in.U16(bits);
    in.Seek(46);
    in.U32(colorsUsed);
    if (!in.Ok())
        return false;
    if (bits != 8 && bits != 24)
    {
        std::fprintf(stderr, "Only 16M or 8bit color format supported\n");
        return false;
    }
    // A negative height stores the top row first.
    const bool topDown = height < 0;
    if (topDown)
        height = height == INT32_MIN ? 0 : -height;
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
        return false;
    if (emblemOnly && (width != 24 || height != 24))
        return false;

    uint32_t palette[256] = {};
    size_t paletteEntries = 0;
    size_t rowBytes = 0;
    if (bits == 8)
    {
        if (colorsUsed > 256)
            return false;
        paletteEntries = colorsUsed ? colorsUsed : 256;
        if (pixelOffset > kHeaderEnd + paletteEntries * 4 || kHeaderEnd + paletteEntries * 4 > size)
            return false;
        for (size_t i = 0; i < paletteEntries; ++i)
        {
            const uint8_t* e = data + kHeaderEnd + i * 4;
            palette[i] = Opaque(e[2], e[1], e[0]);
        }
        rowBytes = (static_cast<size_t>(width) + 3) & ~size_t{3};
    }
    else
    {
        if (pixelOffset > kHeaderEnd)
            return false;
        rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    }
    if (pixelOffset > size || rowBytes * height > size - pixelOffset)
        return false;

    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * height);
    for (int32_t row = 0; row < height; ++row)
    {
        const uint8_t* src = data + pixelOffset + rowBytes * row;
        const int32_t y = topDown ? row : height - 1 - row;
        uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * width;
        for (int32_t x = 0; x < width; ++x)
        {
            if (bits == 8)
                dst[x] = src[x] < paletteEntries ? palette[src[x]] : 0xFF000000u;
            else
                dst[x] = Opaque(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]);
        }
    }
    return true;
}
