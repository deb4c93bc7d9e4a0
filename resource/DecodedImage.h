#pragma once

#include <cstdint>
#include <vector>

// A decoded picture: ARGB pixels (alpha in the top byte), rows top first.
struct DecodedImage
{
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};
