#include "tests/support/GifWriter.h"

#include "tests/support/ByteSink.h"

namespace fixtures
{

std::vector<uint8_t> GifLzwLiterals(const std::vector<uint8_t>& indexes, int minCodeSize)
{
    std::vector<uint8_t> out;
    uint32_t bits = 0;
    int bitCount = 0;
    const int codeSize = minCodeSize + 1;
    auto put = [&](int code) {
        bits |= static_cast<uint32_t>(code) << bitCount;
        bitCount += codeSize;
        while (bitCount >= 8)
        {
            out.push_back(static_cast<uint8_t>(bits));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    const int clear = 1 << minCodeSize;
    int next = clear + 2;
    bool fresh = true;
    put(clear);
    for (uint8_t index : indexes)
    {
        if (!fresh && next >= (1 << codeSize) - 1)
        {
            put(clear);
            next = clear + 2;
            fresh = true;
        }
        put(index);
        if (!fresh)
            ++next;
        fresh = false;
    }
    put(clear + 1);
    if (bitCount)
        out.push_back(static_cast<uint8_t>(bits));
    return out;
}

std::vector<uint8_t> GifWriter::Bytes() const
{
    int tableBits = 1;
    while ((1u << tableBits) < colors.size())
        ++tableBits;
    ByteSink out;
    out.Text("GIF89a").U16(width).U16(height);
    out.U8(static_cast<uint8_t>(0x80 | (tableBits - 1))).U8(background).U8(0);
    for (int i = 0; i < (1 << tableBits); ++i)
    {
        const uint32_t c = i < static_cast<int>(colors.size()) ? colors[i] : 0;
        out.U8(static_cast<uint8_t>(c >> 16)).U8(static_cast<uint8_t>(c >> 8)).U8(static_cast<uint8_t>(c));
    }
    if (loopCount >= 0)
    {
        out.U8(0x21).U8(0xFF).U8(11).Text("NETSCAPE2.0");
        out.U8(3).U8(1).U16(static_cast<uint16_t>(loopCount)).U8(0);
    }
    out.bytes.insert(out.bytes.end(), extensions.begin(), extensions.end());
    const int minCode = tableBits < 2 ? 2 : tableBits;
    for (const Frame& f : frames)
    {
        if (f.control)
            out.U8(0x21).U8(0xF9).U8(4).U8(f.transparent ? 1 : 0).U16(f.delay).U8(f.transparentIndex).U8(0);
        out.U8(0x2C).U16(f.left).U16(f.top).U16(f.width).U16(f.height).U8(0).U8(static_cast<uint8_t>(minCode));
        const std::vector<uint8_t> data = GifLzwLiterals(f.indexes, minCode);
        for (size_t at = 0; at < data.size(); at += 255)
        {
            const size_t n = data.size() - at < 255 ? data.size() - at : 255;
            out.U8(static_cast<uint8_t>(n));
            out.bytes.insert(out.bytes.end(), data.begin() + at, data.begin() + at + n);
        }
        out.U8(0);
    }
    if (trailer)
        out.U8(0x3B);
    return out.bytes;
}

} // namespace fixtures
