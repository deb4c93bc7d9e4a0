#include "tests/support/ImageWriters.h"

#include "resource/BmpDecode.h"
#include "tests/support/ByteSink.h"

#include <cstring>
#include <string>
#include <vector>

namespace fixtures
{

namespace
{

void BmpHeaders(ByteSink& out, int32_t width, int32_t height, uint16_t bits, uint32_t pixelOffset,
                uint32_t colorsUsed, uint32_t dataSize)
{
    out.U8('B').U8('M').U32(pixelOffset + dataSize).U32(0).U32(pixelOffset);
    out.U32(40).I32(width).I32(height).U16(1).U16(bits).U32(0).U32(dataSize).U32(0).U32(0);
    out.U32(colorsUsed).U32(0);
}

} // namespace

std::vector<uint8_t> Bmp24(int32_t width, int32_t height, const std::vector<uint32_t>& argb)
{
    const uint32_t stride = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    ByteSink out;
    BmpHeaders(out, width, height, 24, 54, 0, stride * height);
    // A row at a time, its padding zero.
    std::vector<uint8_t> line(stride, 0);
    for (int32_t row = height - 1; row >= 0; --row)
    {
        const uint32_t* p = argb.data() + static_cast<size_t>(row) * width;
        for (int32_t x = 0; x < width; ++x)
        {
            line[static_cast<size_t>(x) * 3] = static_cast<uint8_t>(p[x]);
            line[static_cast<size_t>(x) * 3 + 1] = static_cast<uint8_t>(p[x] >> 8);
            line[static_cast<size_t>(x) * 3 + 2] = static_cast<uint8_t>(p[x] >> 16);
        }
        out.Raw(line);
    }
    return out.bytes;
}

std::vector<uint8_t> FramedBmp(int32_t width, int32_t height, uint32_t fill, uint32_t rim)
{
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, fill);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                pixels[static_cast<size_t>(y) * width + x] = rim;
    return Bmp24(width, height, pixels);
}

std::vector<uint8_t> Bmp8(int32_t width, int32_t height, const std::vector<uint8_t>& indexes,
                          const std::vector<uint32_t>& paletteRgb, uint32_t colorsUsed)
{
    const uint32_t stride = (static_cast<uint32_t>(width) + 3) & ~3u;
    const uint32_t entries = colorsUsed ? colorsUsed : 256;
    ByteSink out;
    BmpHeaders(out, width, height, 8, 54 + entries * 4, colorsUsed, stride * height);
    for (uint32_t i = 0; i < entries; ++i)
    {
        const uint32_t c = i < paletteRgb.size() ? paletteRgb[i] : 0;
        out.U8(static_cast<uint8_t>(c)).U8(static_cast<uint8_t>(c >> 8)).U8(static_cast<uint8_t>(c >> 16)).U8(0);
    }
    std::vector<uint8_t> line(stride, 0);
    for (int32_t row = height - 1; row >= 0; --row)
    {
        if (width > 0)
            std::memcpy(line.data(), indexes.data() + static_cast<size_t>(row) * width, static_cast<size_t>(width));
        out.Raw(line);
    }
    return out.bytes;
}

namespace
{

ByteSink PackedBmpHeader(uint16_t width, uint16_t height, uint8_t depth)
{
    ByteSink out;
    for (const char c : std::string("Varnokeltrip"))
        out.U8(static_cast<uint8_t>(c));
    const uint32_t size = (uint32_t{width} << 16) | (uint32_t{height} + 1u);
    out.U32((size + kPackedBmpSizeKey) * 2u).U8(depth);
    return out;
}

} // namespace

std::vector<uint8_t> PackedBmp24(uint16_t width, uint16_t height, const std::vector<uint32_t>& argb)
{
    ByteSink out = PackedBmpHeader(width, height, 0);
    for (uint32_t p : argb)
        out.U8(static_cast<uint8_t>(p >> 8)).U8(static_cast<uint8_t>(p >> 16));
    for (uint32_t p : argb)
        out.U8(static_cast<uint8_t>(p));
    return out.bytes;
}

std::vector<uint8_t> PackedBmp8(uint16_t width, uint16_t height, const std::vector<uint8_t>& indexes,
                                const std::vector<uint32_t>& paletteRgb, uint32_t count)
{
    ByteSink out = PackedBmpHeader(width, height, 1);
    out.U32(count);
    const uint32_t entries = count ? count : 256;
    auto entry = [&](uint32_t i) { return i < paletteRgb.size() ? paletteRgb[i] : 0u; };
    // Plane A: green, blue; plane B: unused, red.
    for (uint32_t i = 0; i < entries; ++i)
        out.U8(static_cast<uint8_t>(entry(i) >> 8)).U8(static_cast<uint8_t>(entry(i)));
    for (uint32_t i = 0; i < entries; ++i)
        out.U8(0).U8(static_cast<uint8_t>(entry(i) >> 16));
    const uint32_t stride = (uint32_t{width} + 3) & ~3u;
    std::vector<uint8_t> line(stride, 0);
    for (int32_t row = height - 1; row >= 0; --row)
    {
        if (width > 0)
            std::memcpy(line.data(), indexes.data() + static_cast<size_t>(row) * width, width);
        out.Raw(line);
    }
    return out.bytes;
}

namespace
{

ByteSink TgaHeader(uint8_t type, uint16_t width, uint16_t height, uint8_t bits)
{
    ByteSink out;
    out.U8(0).U8(0).U8(type);
    for (int i = 0; i < 9; ++i)
        out.U8(0);
    out.U16(width).U16(height).U8(bits).U8(0);
    return out;
}

} // namespace

std::vector<uint8_t> Tga(uint16_t width, uint16_t height, uint8_t bits, const std::vector<uint32_t>& argb)
{
    ByteSink out = TgaHeader(2, width, height, bits);
    const size_t size = bits == 32 ? 4 : 3;
    std::vector<uint8_t> line(static_cast<size_t>(width) * size);
    for (int row = height - 1; row >= 0; --row)
    {
        const uint32_t* p = argb.data() + static_cast<size_t>(row) * width;
        for (size_t x = 0; x < width; ++x)
            for (size_t c = 0; c < size; ++c)
                line[x * size + c] = static_cast<uint8_t>(p[x] >> (8 * c));
        out.Raw(line);
    }
    return out.bytes;
}

std::vector<uint8_t> TgaRle(uint16_t width, uint16_t height, uint8_t bits, const std::vector<uint8_t>& packets)
{
    ByteSink out = TgaHeader(10, width, height, bits);
    out.Raw(packets);
    return out.bytes;
}

} // namespace fixtures
