#include "resource/BmpDecode.h"

#include "foundation/file/CByteReader.h"

#include <cstdio>
#include <cstring>

namespace
{

constexpr size_t kHeaderEnd = 54;
constexpr char kPackedMagic[] = "Varnokeltrip";
constexpr size_t kPackedMagicBytes = 12;
constexpr size_t kPackedDataStart = 17;

uint32_t Opaque(uint8_t r, uint8_t g, uint8_t b)
{
    return 0xFF000000u | uint32_t{r} << 16 | uint32_t{g} << 8 | b;
}

bool UnsupportedDepth()
{
    std::fprintf(stderr, "Only 16M or 8bit color format supported\n");
    return false;
}

bool SizeAllowed(int32_t width, int32_t height, bool emblemOnly)
{
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767)
        return false;
    return !emblemOnly || (width == 24 && height == 24);
}

// Bitmap rows of bytesPerPixel bytes a pixel, each row padded to four bytes, stored
// bottom row first (or top row first); pixel turns the bytes of one pixel into ARGB.
template <typename Pixel>
bool ReadPaddedRows(const uint8_t* data, size_t size, size_t start, size_t bytesPerPixel, bool topDown,
                    int32_t width, int32_t height, DecodedImage& out, Pixel pixel)
{
    const size_t rowBytes = (static_cast<size_t>(width) * bytesPerPixel + 3) & ~size_t{3};
    if (start > size || rowBytes * height > size - start)
        return false;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<size_t>(width) * height);
    for (int32_t row = 0; row < height; ++row)
    {
        const uint8_t* src = data + start + rowBytes * row;
        const int32_t y = topDown ? row : height - 1 - row;
        uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * width;
        for (int32_t x = 0; x < width; ++x, src += bytesPerPixel)
            dst[x] = pixel(src);
    }
    return true;
}

// Index rows, each index replaced by its colour; an index past the entries reads black.
bool ReadIndexedRows(const uint8_t* data, size_t size, size_t start, bool topDown, const uint32_t* palette,
                     size_t entries, int32_t width, int32_t height, DecodedImage& out)
{
    return ReadPaddedRows(data, size, start, 1, topDown, width, height, out,
                          [&](const uint8_t* p) { return *p < entries ? palette[*p] : 0xFF000000u; });
}

// The program's own container: the size packed into one scrambled field, a depth code,
// then for 8 bits a palette in two byte planes and bitmap rows, for 24 bits a plane of
// green and red and a plane of blue, rows top first.
bool DecodePackedBmp(const uint8_t* data, size_t size, bool emblemOnly, DecodedImage& out)
{
    CByteReader in(data, size);
    uint32_t field = 0;
    uint8_t depth = 0;
    in.Seek(kPackedMagicBytes);
    in.U32(field);
    in.U8(depth);
    if (!in.Ok())
        return false;
    if (depth > 1)
        return UnsupportedDepth();
    const uint32_t packed = field / 2 - kPackedBmpSizeKey;
    const int32_t width = static_cast<int32_t>(packed >> 16);
    const int32_t height = static_cast<int32_t>(packed & 0xFFFF) - 1;
    if (!SizeAllowed(width, height, emblemOnly))
        return false;

    if (depth == 1)
    {
        uint32_t count = 0;
        if (!in.U32(count) || count > 256)
            return false;
        const size_t entries = count ? count : 256;
        const uint8_t* a = in.Raw(entries * 2);
        const uint8_t* b = in.Raw(entries * 2);
        if (!a || !b)
            return false;
        uint32_t palette[256] = {};
        for (size_t i = 0; i < entries; ++i)
            palette[i] = Opaque(b[2 * i + 1], a[2 * i], a[2 * i + 1]);
        return ReadIndexedRows(data, size, in.Position(), false, palette, entries, width, height, out);
    }

    const size_t pixels = static_cast<size_t>(width) * height;
    if (size - kPackedDataStart < pixels * 3)
        return false;
    const uint8_t* greenRed = data + kPackedDataStart;
    const uint8_t* blue = greenRed + pixels * 2;
    out.width = width;
    out.height = height;
    out.pixels.resize(pixels);
    for (size_t i = 0; i < pixels; ++i)
        out.pixels[i] = Opaque(greenRed[i * 2 + 1], greenRed[i * 2], blue[i]);
    return true;
}

} // namespace

bool DecodeBmp(const uint8_t* data, size_t size, bool emblemOnly, DecodedImage& out)
{
    out = {};
    if (size >= kPackedMagicBytes && std::memcmp(data, kPackedMagic, kPackedMagicBytes) == 0)
        return DecodePackedBmp(data, size, emblemOnly, out);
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
        return UnsupportedDepth();
    // A negative height stores the top row first.
    const bool topDown = height < 0;
    if (topDown)
        height = height == INT32_MIN ? 0 : -height;
    if (!SizeAllowed(width, height, emblemOnly))
        return false;

    if (bits == 8)
    {
        if (colorsUsed > 256)
            return false;
        const size_t paletteEntries = colorsUsed ? colorsUsed : 256;
        if (pixelOffset > kHeaderEnd + paletteEntries * 4 || kHeaderEnd + paletteEntries * 4 > size)
            return false;
        uint32_t palette[256] = {};
        for (size_t i = 0; i < paletteEntries; ++i)
        {
            const uint8_t* e = data + kHeaderEnd + i * 4;
            palette[i] = Opaque(e[2], e[1], e[0]);
        }
        return ReadIndexedRows(data, size, pixelOffset, topDown, palette, paletteEntries, width, height, out);
    }
    if (pixelOffset > kHeaderEnd)
        return false;
    return ReadPaddedRows(data, size, pixelOffset, 3, topDown, width, height, out,
                          [](const uint8_t* p) { return Opaque(p[2], p[1], p[0]); });
}
