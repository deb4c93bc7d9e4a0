#include "platform/font/NEotFile.h"

extern "C" {
#include <libeot/libeot.h>
}

#include <cstring>
#include <utility>

namespace platform
{

namespace
{

uint32_t ReadU32(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t ReadU16(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

// Header fields up to and including the magic number.
constexpr size_t kEotSizeAt = 0;
constexpr size_t kFontDataSizeAt = 4;
constexpr size_t kFlagsAt = 12;
constexpr size_t kMagicAt = 34;
constexpr size_t kFixedHeader = 36;

// MicroType Express data (the compressed form) decoded by libeot into the plain font.
bool Decompress(const std::vector<uint8_t>& file, std::vector<uint8_t>& fontData, std::string& error)
{
    EOTMetadata metadata;
    std::memset(&metadata, 0, sizeof metadata);
    uint8_t* plain = nullptr;
    unsigned plainSize = 0;
    const EOTError result =
        EOT2ttf_buffer(file.data(), static_cast<unsigned>(file.size()), &metadata, &plain, &plainSize);
    // Warnings (a reserved size too small, an unknown version) still give the font.
    const bool decoded = (result == EOT_SUCCESS || result >= EOT_WARN) && plain && plainSize > 0;
    if (decoded)
        fontData.assign(plain, plain + plainSize);
    else
        error = "compressed embedded font data cannot be decoded (error " + std::to_string(static_cast<int>(result)) +
                ")";
    if (plain)
        EOTfreeBuffer(plain);
    EOTfreeMetadata(&metadata);
    return decoded;
}

} // namespace

bool NEotFile::Unwrap(const std::vector<uint8_t>& file, std::vector<uint8_t>& fontData, std::string& error)
{
    return Unwrap(std::vector<uint8_t>(file), fontData, error);
}

bool NEotFile::Unwrap(std::vector<uint8_t>&& file, std::vector<uint8_t>& fontData, std::string& error)
{
    fontData.clear();
    if (file.size() < kFixedHeader)
    {
        error = "embedded font header is truncated";
        return false;
    }
    if (ReadU16(file, kMagicAt) != kMagic)
    {
        error = "not an embedded font file";
        return false;
    }
    const uint32_t total = ReadU32(file, kEotSizeAt);
    const uint32_t dataSize = ReadU32(file, kFontDataSizeAt);
    const uint32_t flags = ReadU32(file, kFlagsAt);
    if (total != file.size() || dataSize == 0 || dataSize > total - kFixedHeader)
    {
        error = "embedded font sizes do not match the file";
        return false;
    }
    if (flags & kFlagCompressed)
        return Decompress(file, fontData, error);
    // The font data is the last field of every header version.
    file.erase(file.begin(), file.end() - dataSize);
    fontData = std::move(file);
    if (flags & kFlagXorObscured)
        for (uint8_t& b : fontData)
            b ^= kXorKey;
    return true;
}

} // namespace platform
