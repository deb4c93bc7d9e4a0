#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures
{

// A GIF file with a global colour table and frames of palette indexes. The image data
// use a small LZW encoder that sends every index as a literal and clears the table
// before the code width would grow.
struct GifWriter
{
    struct Frame
    {
        uint16_t left = 0;
        uint16_t top = 0;
        uint16_t width = 0;
        uint16_t height = 0;
        std::vector<uint8_t> indexes;
        bool control = false; // write a graphic control block before the image
        uint16_t delay = 0;
        bool transparent = false;
        uint8_t transparentIndex = 0;
    };

    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t background = 0;
    std::vector<uint32_t> colors; // RGB; the table is padded to a power of two
    int loopCount = -1;           // >= 0: a NETSCAPE block
    std::vector<Frame> frames;
    // Written as they stand after the colour table (extension blocks of any kind).
    std::vector<uint8_t> extensions;
    bool trailer = true;

    std::vector<uint8_t> Bytes() const;
};

// LZW data of literal codes only, as GifWriter writes them.
std::vector<uint8_t> GifLzwLiterals(const std::vector<uint8_t>& indexes, int minCodeSize);

} // namespace fixtures
