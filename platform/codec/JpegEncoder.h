#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform
{

// Writes baseline JPEG pictures from rows of 3-byte pixels in blue, green, red order.
class JpegEncoder
{
public:
    static constexpr int kDefaultQuality = 90;

    // rows are stride bytes apart (at least width * 3). False for a bad size or stride,
    // or when the encoder fails.
    static bool EncodeBgr(int32_t width, int32_t height, const uint8_t* rows, size_t stride,
                          std::vector<uint8_t>& out, int quality = kDefaultQuality);
    // The same, written to a file (whole or not at all); false when it cannot be written.
    static bool WriteBgr(const std::string& path, int32_t width, int32_t height, const uint8_t* rows, size_t stride,
                         int quality = kDefaultQuality);
};

} // namespace platform
