#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform
{

// JPEG through libjpeg-turbo, from blocks in memory (JpegEncoder writes them).
class JpegCodec
{
public:
    // Decodes to rows of blue, green, red bytes (width * 3 per row, top first). False on
    // any decoder error; nothing is kept then.
    static bool DecodeBgr(const uint8_t* data, size_t size, int32_t& width, int32_t& height,
                          std::vector<uint8_t>& bgr);
};

} // namespace platform
