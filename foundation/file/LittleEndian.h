#pragma once

#include <cstdint>
#include <vector>

// Field-by-field access to the little-endian integers of the archive format.
namespace le
{

inline uint32_t Read32(const uint8_t* p)
{
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) |
           (uint32_t{p[3]} << 24);
}

inline void Write32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

inline void Append32(std::vector<uint8_t>& out, uint32_t v)
{
    uint8_t bytes[4];
    Write32(bytes, v);
    out.insert(out.end(), bytes, bytes + 4);
}

} // namespace le
