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
    ByteSink& Raw(const std::vector<uint8_t>& v) { return Append(v.data(), v.size()); }
    ByteSink& Text(const std::string& s) { return Append(s.data(), s.size()); }
    // The text in a field of n bytes, zero-filled (cut when longer).
    ByteSink& Field(const std::string& s, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            U8(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
        return *this;
    }

    std::vector<uint8_t> bytes;

private:
    // Grows the buffer first and copies after: an insert of a range into an empty vector
    // makes GCC 12's optimiser warn of an overflow that cannot happen.
    ByteSink& Append(const void* data, size_t size)
    {
        if (size == 0)
            return *this;
        const size_t at = bytes.size();
        bytes.resize(at + size);
        std::memcpy(bytes.data() + at, data, size);
        return *this;
    }
};

} // namespace fixtures
