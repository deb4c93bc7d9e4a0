#pragma once

#include <cstdint>
#include <vector>

// Field-by-field writing of little-endian integers (archives, dictionaries). Reading
// goes through CByteReader, which checks every field against the end of its block.
namespace le
{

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
