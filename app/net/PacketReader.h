#pragma once

#include "foundation/file/CByteReader.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Reads the fields of a received packet by offset. A field that reaches past the packet
// reads as 0 (texts stop at the end), so a short packet can never be read beyond.
class PacketReader
{
public:
    PacketReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    explicit PacketReader(const std::vector<uint8_t>& bytes) : m_data(bytes.data()), m_size(bytes.size()) {}

    size_t Size() const { return m_size; }
    bool Has(size_t at, size_t n) const { return at <= m_size && n <= m_size - at; }
    const uint8_t* Data() const { return m_data; }

    uint32_t U8(size_t at) const
    {
        uint8_t v = 0;
        Fields().U8At(at, v);
        return v;
    }
    uint32_t U16(size_t at) const
    {
        uint16_t v = 0;
        Fields().U16At(at, v);
        return v;
    }
    uint32_t U32(size_t at) const
    {
        uint32_t v = 0;
        Fields().U32At(at, v);
        return v;
    }
    int16_t I16(size_t at) const { return static_cast<int16_t>(U16(at)); }
    int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
    // The text in a field of n bytes, up to its terminator or the field's end.
    std::string Text(size_t at, size_t n) const
    {
        std::string s;
        for (size_t i = 0; i < n && at + i < m_size && m_data[at + i]; ++i)
            s.push_back(static_cast<char>(m_data[at + i]));
        return s;
    }
    std::vector<uint8_t> Slice(size_t at, size_t n) const
    {
        if (at >= m_size)
            return {};
        size_t end = n < m_size - at ? at + n : m_size;
        return {m_data + at, m_data + end};
    }

    // Copies up to n bytes from at straight into out (for secrets, which must not
    // linger in a temporary copy); returns how many there were.
    size_t CopyTo(size_t at, size_t n, void* out) const
    {
        if (at >= m_size || !out)
            return 0;
        const size_t count = n < m_size - at ? n : m_size - at;
        if (count)
            std::memcpy(out, m_data + at, count);
        return count;
    }

private:
    CByteReader Fields() const { return CByteReader(m_data, m_size); }

    const uint8_t* m_data;
    size_t m_size;
};
