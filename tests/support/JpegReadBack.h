#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Decodes a JPEG file written by the program, to check what it holds.
struct JpegPicture
{
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> rgb; // 3 bytes a pixel, rows from the top

    // Red, green and blue of a pixel packed as 0xRRGGBB.
    uint32_t At(int32_t x, int32_t y) const;
};

bool ReadJpeg(const std::vector<uint8_t>& bytes, JpegPicture& out);
bool ReadJpegFile(const std::string& path, JpegPicture& out);
// Whether two colours are within tolerance on every channel (JPEG is lossy).
bool NearColour(uint32_t a, uint32_t b, int tolerance = 24);
