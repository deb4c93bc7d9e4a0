#include "resource/GifDecode.h"

#include "foundation/file/CByteReader.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr int kMaxCodes = 4096;

// Sub-blocks (a length byte, then that many bytes) up to a zero length.
bool ReadSubBlocks(CByteReader& in, std::vector<uint8_t>* joined)
{
    for (;;)
    {
        uint8_t length = 0;
        if (!in.U8(length))
            return false;
        if (length == 0)
            return true;
        const uint8_t* block = in.Raw(length);
        if (!block)
            return false;
        if (joined)
            joined->insert(joined->end(), block, block + length);
    }
}

bool ReadColorTable(CByteReader& in, uint8_t packed, std::vector<uint32_t>& table)
{
    table.clear();
    if (!(packed & 0x80))
        return true;
    const size_t entries = size_t{1} << ((packed & 7) + 1);
    const uint8_t* rgb = in.Raw(entries * 3);
    if (!rgb)
        return false;
    for (size_t i = 0; i < entries; ++i)
        table.push_back(0xFF000000u | uint32_t{rgb[i * 3]} << 16 | uint32_t{rgb[i * 3 + 1]} << 8 | rgb[i * 3 + 2]);
    return true;
}

uint32_t Lookup(const std::vector<uint32_t>& table, size_t index)
{
    if (table.empty())
        return 0xFF000000u;
    return index < table.size() ? table[index] : table.back();
}

} // namespace

bool DecodeGifLzw(const uint8_t* data, size_t size, int minCodeSize, uint8_t* out, size_t count)
{
    if (minCodeSize < 1 || minCodeSize > 11)
        return false;
    uint16_t prefix[kMaxCodes];
    uint8_t suffix[kMaxCodes];
    uint8_t first[kMaxCodes];
    uint8_t stack[kMaxCodes + 1];
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    for (int i = 0; i < clear; ++i)
    {
        prefix[i] = 0;
        suffix[i] = static_cast<uint8_t>(i);
        first[i] = static_cast<uint8_t>(i);
    }
    int codeSize = minCodeSize + 1;
    int next = clear + 2;
    int prev = -1;
    size_t bitPos = 0;
    size_t written = 0;
    const size_t totalBits = size * 8;

    auto emit = [&](int code) {
        // Once the image is full the codes are still read, to check the data, but the
        // strings they stand for need not be walked.
        if (written >= count)
            return;
        size_t depth = 0;
        while (code >= clear && depth < kMaxCodes)
        {
            stack[depth++] = suffix[code];
            code = prefix[code];
        }
        stack[depth++] = static_cast<uint8_t>(code);
        while (depth)
        {
            const uint8_t v = stack[--depth];
            if (written < count)
                out[written] = v;
            ++written;
        }
    };

    while (bitPos + codeSize <= totalBits)
    {
        int code = 0;
        for (int b = 0; b < codeSize; ++b, ++bitPos)
            code |= ((data[bitPos >> 3] >> (bitPos & 7)) & 1) << b;
        if (code == clear)
        {
            codeSize = minCodeSize + 1;
            next = clear + 2;
            prev = -1;
            continue;
        }
        if (code == end)
        {
            const size_t usedBytes = (bitPos + 7) / 8;
            return size - usedBytes < 2;
        }
        if (prev < 0)
        {
            if (code >= clear)
                return false;
            emit(code);
            prev = code;
            continue;
        }
        // A code one past the table is the previous string plus its own first byte.
        uint8_t firstOfNew = 0;
        if (code < next)
            firstOfNew = first[code];
        else if (code == next && next < kMaxCodes)
            firstOfNew = first[prev];
        else
            return false;
        if (next < kMaxCodes)
        {
            prefix[next] = static_cast<uint16_t>(prev);
            suffix[next] = firstOfNew;
            first[next] = first[prev];
            ++next;
        }
        emit(code);
        prev = code;
        if (next == (1 << codeSize) && codeSize < 12)
            ++codeSize;
    }
    return true;
}

size_t GifFramePixelBudget(size_t fileSize)
{
    const size_t share = fileSize > kGifMaxTotalPixels / kGifFramePixelsPerByte
                             ? kGifMaxTotalPixels
                             : fileSize * kGifFramePixelsPerByte;
    return std::min(kGifMaxTotalPixels, kGifFrameBasePixels + share);
}

bool DecodeGif(const uint8_t* data, size_t size, bool emblemOnly, DecodedGif& out)
{
    out = {};
    if (size < 13 || std::memcmp(data, "GIF", 3) != 0)
        return false;
    CByteReader in(data, size);
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t packed = 0;
    uint8_t background = 0;
    in.Seek(6);
    in.U16(width);
    in.U16(height);
    in.U8(packed);
    in.U8(background);
    in.Skip(1);
    if (!in.Ok() || width == 0 || height == 0)
        return false;
    if (emblemOnly && (width != 24 || height != 24))
        return false;
    std::vector<uint32_t> global;
    if (!ReadColorTable(in, packed, global))
        return false;
    const size_t canvas = size_t{width} * height;
    const size_t frameBudget = GifFramePixelBudget(size);
    out.width = width;
    out.height = height;

    bool transparent = false;
    uint8_t transparentIndex = 0;
    uint16_t delay = 0;
    std::vector<uint32_t> local;
    std::vector<uint8_t> lzw;
    std::vector<uint8_t> indexes;
    // Pixels of every image so far, dropped ones too: each costs room for its indexes.
    size_t decoded = 0;

    while (in.Remaining())
    {
        uint8_t tag = 0;
        in.U8(tag);
        if (tag == 0x3B)
            return !out.frames.empty();
        if (tag == 0x21)
        {
            uint8_t label = 0;
            if (!in.U8(label))
                return false;
            if (label == 0xF9)
            {
                uint8_t length = 0;
                const uint8_t* body = in.U8(length) ? in.Raw(length) : nullptr;
                if (!body)
                    return false;
                if (length >= 4)
                {
                    transparent = body[0] & 1;
                    CByteReader(body, length).U16At(1, delay);
                    if (delay < 10)
                        delay = 10;
                    transparentIndex = body[3];
                }
                if (!ReadSubBlocks(in, nullptr))
                    return false;
            }
            else if (label == 0xFF)
            {
                uint8_t length = 0;
                const uint8_t* id = in.U8(length) ? in.Raw(length) : nullptr;
                std::vector<uint8_t> blocks;
                if (!id || !ReadSubBlocks(in, &blocks))
                    return false;
                if (length >= 8 && std::memcmp(id, "NETSCAPE", 8) == 0 && blocks.size() >= 3)
                {
                    uint16_t stored = 0;
                    CByteReader(blocks.data(), blocks.size()).U16At(1, stored);
                    out.loopCount = stored ? stored + 1 : 0;
                }
            }
            else if (!ReadSubBlocks(in, nullptr))
            {
                return false;
            }
            continue;
        }
        if (tag != 0x2C)
            continue;

        uint16_t left = 0;
        uint16_t top = 0;
        uint16_t w = 0;
        uint16_t h = 0;
        uint8_t imagePacked = 0;
        uint8_t minCode = 0;
        in.U16(left);
        in.U16(top);
        in.U16(w);
        in.U16(h);
        in.U8(imagePacked);
        if (!in.Ok() || !ReadColorTable(in, imagePacked, local) || !in.U8(minCode))
            return false;
        lzw.clear();
        if (!ReadSubBlocks(in, &lzw))
            return false;
        decoded += size_t{w} * h;
        if (decoded > kGifMaxTotalPixels)
            return false;
        // Only rows that land on the canvas are kept: the codes of the others are still
        // read and checked, but a descriptor far larger than the canvas (an emblem is 24
        // by 24) costs no room for pixels that are thrown away.
        const size_t visibleRows = top < height ? std::min<size_t>(h, size_t{height} - top) : 0;
        indexes.assign(size_t{w} * visibleRows, 0);
        if (!DecodeGifLzw(lzw.data(), lzw.size(), minCode, indexes.data(), indexes.size()))
            continue; // a broken image is dropped, the file goes on
        if (out.frames.size() >= kGifMaxFrames || (out.frames.size() + 1) * canvas > frameBudget)
            return false;

        const std::vector<uint32_t>& table = local.empty() ? global : local;
        GifFrame frame;
        frame.delay = delay;
        if (out.frames.empty())
            frame.pixels.assign(canvas, Lookup(table, background));
        else
            frame.pixels = out.frames.back().pixels;
        const bool skipTransparent = transparent && !out.frames.empty();
        const uint32_t transparentColor = Lookup(table, transparentIndex);
        for (size_t row = 0; row < visibleRows; ++row)
        {
            const size_t y = size_t{top} + row;
            for (size_t col = 0; col < w; ++col)
            {
                const size_t x = size_t{left} + col;
                if (x >= width)
                    break;
                const uint32_t color = Lookup(table, indexes[row * w + col]);
                if (skipTransparent && color == transparentColor)
                    continue;
                frame.pixels[y * width + x] = color;
            }
        }
        out.frames.push_back(std::move(frame));
    }
    return false;
}
