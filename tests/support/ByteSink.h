#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace fixtures
{

// Little-endian field writer for the format fixtures.
class ByteSink
{
public:
    ByteSink& U8(uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    ByteSink& U16(uint16_t v) { return U8(static_cast<uint8_t>(v)).U8(static_cast<uint8_t>(v >> 8)); }
    ByteSink& U32(uint32_t v) { return U16(static_cast<uint16_t>(v)).U16(static_cast<uint16_t>(v >> 16)); }
    ByteSink& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    ByteSink& F32(float v)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, 4);
        return U32(bits);
    }
    ByteSink& Raw(const std::vector<uint8_t>& v)
    {
        bytes.insert(bytes.end(), v.begin(), v.end());
        return *this;
    }
    ByteSink& Text(const std::string& s)
    {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // The text in a field of n bytes, zero-filled (cut when longer).
    ByteSink& Field(const std::string& s, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            U8(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
        return *this;
    }

    std::vector<uint8_t> bytes;
};

} // namespace fixtures
