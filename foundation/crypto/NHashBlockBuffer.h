#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Gathers input into 64-byte blocks for the hashes that end with a marker byte, zeros and
// the message length in bits as a little-endian 64-bit number.
class NHashBlockBuffer
{
public:
    void Reset()
    {
        m_buffered = 0;
        m_length = 0;
    }

    // compress(const uint8_t block[64]) runs for every full block.
    template <class Compress> void Add(const void* data, size_t size, Compress&& compress)
    {
        const auto* bytes = static_cast<const uint8_t*>(data);
        m_length += size;
        while (size > 0)
        {
            size_t take = 64 - m_buffered;
            if (take > size)
                take = size;
            std::memcpy(m_block + m_buffered, bytes, take);
            m_buffered += take;
            bytes += take;
            size -= take;
            if (m_buffered == 64)
            {
                compress(m_block);
                m_buffered = 0;
            }
        }
    }

    template <class Compress> void Finish(uint8_t marker, Compress&& compress)
    {
        uint64_t bits = m_length * 8;
        uint8_t pad[72] = {marker};
        size_t padLength = (m_buffered < 56 ? 56 : 120) - m_buffered;
        uint8_t lengthBytes[8];
        for (int i = 0; i < 8; ++i)
            lengthBytes[i] = static_cast<uint8_t>(bits >> (8 * i));
        Add(pad, padLength, compress);
        Add(lengthBytes, 8, compress);
    }

private:
    uint8_t m_block[64] = {};
    size_t m_buffered = 0;
    uint64_t m_length = 0;
};
