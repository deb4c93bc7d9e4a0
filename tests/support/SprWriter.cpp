#include "tests/support/SprWriter.h"

#include "tests/support/ByteSink.h"

namespace fixtures
{

namespace
{

std::vector<uint8_t> Compress(const std::vector<uint8_t>& indexes)
{
    std::vector<uint8_t> out;
    size_t run = 0;
    auto flush = [&] {
        if (run)
        {
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(run));
            run = 0;
        }
    };
    for (uint8_t v : indexes)
    {
        if (v == 0)
        {
            if (++run == 255)
                flush();
            continue;
        }
        flush();
        out.push_back(v);
    }
    flush();
    return out;
}

} // namespace

std::vector<uint8_t> SprWriter::Bytes() const
{
    ByteSink out;
    out.U8('S').U8('P').U16(version).U16(static_cast<uint16_t>(paletteImages.size()));
    if (version >= 0x200)
        out.U16(static_cast<uint16_t>(trueColorImages.size()));
    for (const PaletteImage& img : paletteImages)
    {
        out.U16(img.width).U16(img.height);
        if (version >= 0x201)
        {
            const std::vector<uint8_t> packed = img.packed.empty() ? Compress(img.indexes) : img.packed;
            out.U16(static_cast<uint16_t>(packed.size())).Raw(packed);
        }
        else
        {
            out.Raw(img.indexes);
        }
    }
    if (version >= 0x200)
    {
        for (const TrueColorImage& img : trueColorImages)
        {
            out.U16(img.width).U16(img.height);
            for (int row = img.height - 1; row >= 0; --row)
            {
                for (int x = 0; x < img.width; ++x)
                {
                    const uint32_t p = img.argb[static_cast<size_t>(row) * img.width + x];
                    out.U8(static_cast<uint8_t>(p >> 24)).U8(static_cast<uint8_t>(p));
                    out.U8(static_cast<uint8_t>(p >> 8)).U8(static_cast<uint8_t>(p >> 16));
                }
            }
        }
    }
    if (version >= 0x101)
        out.Raw(palette);
    return out.bytes;
}

} // namespace fixtures
