#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform
{

// JPEG through libjpeg-turbo, from and to blocks in memory.
class JpegCodec
{
public:
    // Decodes to rows of blue, green, red bytes (width * 3 per row, top first). False on
    // any decoder error; nothing is kept then.
    static bool DecodeBgr(const uint8_t* data, size_t size, int32_t& width, int32_t& height,
                          std::vector<uint8_t>& bgr);
    // Encodes rows of red, green, blue bytes; used by tools and tests.
    static bool EncodeRgb(const uint8_t* rgb, int32_t width, int32_t height, int quality, std::vector<uint8_t>& out);
};

} // namespace platform
