#include "resource/TgaDecode.h"

#include "foundation/file/CByteReader.h"

bool DecodeTga(const uint8_t* data, size_t size, DecodedImage& out)
{
    out = {};
    CByteReader in(data, size);
    uint8_t idLength = 0;
    uint8_t mapType = 0;
    uint8_t imageType = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t bits = 0;
    in.U8(idLength);
    in.U8(mapType);
    in.U8(imageType);
    in.Seek(12);
    in.U16(width);
    in.U16(height);
    in.U8(bits);
    if (!in.Ok() || mapType != 0 || (imageType != 2 && imageType != 10) || width == 0 || height == 0)
        return false;
    if (!in.Seek(18 + size_t{idLength}))
        return false;
    const size_t pixelBytes = bits == 32 ? 4 : 3;
    const size_t total = size_t{width} * height;
    // The header alone may claim four billion pixels; refuse what the data cannot hold
    // before making room for it. A run packet covers at most 128 pixels.
    const size_t reachable =
        imageType == 2 ? in.Remaining() / pixelBytes : in.Remaining() / (1 + pixelBytes) * 128;
    if (total > reachable)
        return false;
    std::vector<uint32_t> stream(total);

    auto readPixel = [&](uint32_t& p) {
        const uint8_t* s = in.Raw(pixelBytes);
        if (!s)
            return false;
        const uint32_t a = pixelBytes == 4 ? s[3] : 255;
        p = a << 24 | uint32_t{s[2]} << 16 | uint32_t{s[1]} << 8 | s[0];
        return true;
    };

    size_t at = 0;
    if (imageType == 2)
    {
        for (; at < total; ++at)
            if (!readPixel(stream[at]))
                return false;
    }
    else
    {
        while (at < total)
        {
            uint8_t header = 0;
            if (!in.U8(header))
                return false;
            const size_t count = (header & 0x7F) + 1u;
            if (count > total - at)
                return false;
            if (header & 0x80)
            {
                uint32_t p = 0;
                if (!readPixel(p))
                    return false;
                for (size_t k = 0; k < count; ++k)
                    stream[at++] = p;
            }
            else
            {
                for (size_t k = 0; k < count; ++k)
                    if (!readPixel(stream[at++]))
                        return false;
            }
        }
    }
    out.width = width;
    out.height = height;
    out.pixels.resize(total);
    for (size_t row = 0; row < height; ++row)
        for (size_t x = 0; x < width; ++x)
            out.pixels[(height - 1 - row) * width + x] = stream[row * width + x];
    return true;
}
