#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// FIPS 202 SHA-3 with a digest of 224, 256, 384 or 512 bits (other sizes fall back to 256),
// fed incrementally.
class CSha3
{
public:
    explicit CSha3(int bits = 256);

    void Add(const void* data, size_t size);
    void Add(const std::string& text) { Add(text.data(), text.size()); }
    // The digest of everything added so far; adding may continue afterwards.
    std::vector<uint8_t> GetHash() const;
    std::string GetHashHex() const;
    void Reset();
    int GetBits() const { return m_bits; }

private:
    int m_bits;
    size_t m_rate;
    uint64_t m_state[25];
    uint8_t m_buffer[200];
    size_t m_buffered;
};
