#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Builds a packet field by field, little-endian. Texts go into fields of a fixed size, cut
// to it and padded with zeros. A variable-length packet reserves its length field, which
// Done() fills with the total size.
class PacketWriter
{
public:
    explicit PacketWriter(uint16_t id)
    {
        // One buffer for the life of the writer: secrets are not left behind in
        // abandoned allocations while the packet grows.
        m_bytes.reserve(128);
        U16(id);
    }

    PacketWriter& U8(uint32_t v)
    {
        m_bytes.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    PacketWriter& U16(uint32_t v) { return U8(v).U8(v >> 8); }
    PacketWriter& U32(uint32_t v) { return U16(v).U16(v >> 16); }
    PacketWriter& U64(uint64_t v) { return U32(static_cast<uint32_t>(v)).U32(static_cast<uint32_t>(v >> 32)); }
    PacketWriter& Zero(size_t n)
    {
        m_bytes.insert(m_bytes.end(), n, 0);
        return *this;
    }
    PacketWriter& Text(const std::string& s, size_t n) { return Text(s.data(), s.size(), n); }
    PacketWriter& Text(const char* s, size_t len, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            m_bytes.push_back(i < len ? static_cast<uint8_t>(s[i]) : 0);
        return *this;
    }
    PacketWriter& Bytes(const uint8_t* p, size_t n)
    {
        m_bytes.insert(m_bytes.end(), p, p + n);
        return *this;
    }
    PacketWriter& Bytes(const std::vector<uint8_t>& b) { return Bytes(b.data(), b.size()); }
    PacketWriter& LengthField()
    {
        m_lengthAt = m_bytes.size();
        return U16(0);
    }
    size_t Size() const { return m_bytes.size(); }
    std::vector<uint8_t> Done()
    {
        if (m_lengthAt)
        {
            m_bytes[m_lengthAt] = static_cast<uint8_t>(m_bytes.size());
            m_bytes[m_lengthAt + 1] = static_cast<uint8_t>(m_bytes.size() >> 8);
        }
        return std::move(m_bytes);
    }

private:
    std::vector<uint8_t> m_bytes;
    size_t m_lengthAt = 0;
};
