#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform
{

// Embedded OpenType (.eot) files: a little-endian header in front of the font data. The
// data may be XOR-obscured, or compressed (MicroType Express, decoded through libeot).
class NEotFile
{
public:
    // Fills fontData with the plain font bytes. False with a reason in error for a
    // truncated or inconsistent header, a wrong magic number or compressed data that
    // does not decode.
    static bool Unwrap(const std::vector<uint8_t>& file, std::vector<uint8_t>& fontData, std::string& error);
    // As Unwrap, taking the file's bytes: a plain font is cut out of them in place, not
    // copied (the client's fonts are megabytes each, read at start-up).
    static bool Unwrap(std::vector<uint8_t>&& file, std::vector<uint8_t>& fontData, std::string& error);

    static constexpr uint16_t kMagic = 0x504C;
    static constexpr uint32_t kFlagCompressed = 0x00000004;
    static constexpr uint32_t kFlagXorObscured = 0x10000000;
    static constexpr uint8_t kXorKey = 0x50;
};

} // namespace platform
