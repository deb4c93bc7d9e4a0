#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Builds a packet byte by byte, little-endian, as the servers and the client lay them out.
class PacketBuilder
{
public:
    explicit PacketBuilder(uint16_t id) { U16(id); }

    PacketBuilder& U8(uint32_t v)
    {
        m_bytes.push_back(static_cast<uint8_t>(v));
        return *this;
    }
    PacketBuilder& U16(uint32_t v) { return U8(v).U8(v >> 8); }
    PacketBuilder& U32(uint32_t v) { return U16(v).U16(v >> 16); }
    PacketBuilder& U64(uint64_t v) { return U32(static_cast<uint32_t>(v)).U32(static_cast<uint32_t>(v >> 32)); }
    PacketBuilder& Zero(size_t n)
    {
        m_bytes.insert(m_bytes.end(), n, 0);
        return *this;
    }
    // A text in a field of n bytes, cut to n and padded with zeros (no terminator when full).
    PacketBuilder& Text(const std::string& s, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            m_bytes.push_back(i < s.size() ? static_cast<uint8_t>(s[i]) : 0);
        return *this;
    }
    PacketBuilder& Bytes(const std::vector<uint8_t>& b)
    {
        m_bytes.insert(m_bytes.end(), b.begin(), b.end());
        return *this;
    }
    // Reserves the 16-bit length field of a variable-length packet; Done() fills it.
    PacketBuilder& LengthField()
    {
        m_lengthAt = m_bytes.size();
        return U16(0);
    }
    std::vector<uint8_t> Done()
    {
        if (m_lengthAt)
        {
            m_bytes[m_lengthAt] = static_cast<uint8_t>(m_bytes.size());
            m_bytes[m_lengthAt + 1] = static_cast<uint8_t>(m_bytes.size() >> 8);
        }
        return m_bytes;
    }

private:
    std::vector<uint8_t> m_bytes;
    size_t m_lengthAt = 0;
};

// Reads fields of a packet by offset; out-of-range reads give 0 so a failed check stays a
// failure instead of a crash.
class PacketView
{
public:
    explicit PacketView(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}

    uint32_t U8(size_t at) const { return at < m_bytes.size() ? m_bytes[at] : 0; }
    uint32_t U16(size_t at) const { return U8(at) | (U8(at + 1) << 8); }
    uint32_t U32(size_t at) const { return U16(at) | (U16(at + 2) << 16); }
    std::string Text(size_t at, size_t n) const
    {
        std::string s;
        for (size_t i = 0; i < n && at + i < m_bytes.size() && m_bytes[at + i]; ++i)
            s.push_back(static_cast<char>(m_bytes[at + i]));
        return s;
    }
    std::vector<uint8_t> Slice(size_t at, size_t n) const
    {
        if (at >= m_bytes.size())
            return {};
        size_t end = at + n < m_bytes.size() ? at + n : m_bytes.size();
        return {m_bytes.begin() + static_cast<long>(at), m_bytes.begin() + static_cast<long>(end)};
    }
    size_t Size() const { return m_bytes.size(); }

private:
    const std::vector<uint8_t>& m_bytes;
};
