#include "foundation/crypto/CSha3.h"

#include <bit>
#include <cstring>

namespace
{

const uint64_t kSha3RoundConstants[24] = {
    0x0000000000000001ULL, 0x0000000000008082ULL, 0x800000000000808aULL, 0x8000000080008000ULL,
    0x000000000000808bULL, 0x0000000080000001ULL, 0x8000000080008081ULL, 0x8000000000008009ULL,
    0x000000000000008aULL, 0x0000000000000088ULL, 0x0000000080008009ULL, 0x000000008000000aULL,
    0x000000008000808bULL, 0x800000000000008bULL, 0x8000000000008089ULL, 0x8000000000008003ULL,
    0x8000000000008002ULL, 0x8000000000000080ULL, 0x000000000000800aULL, 0x800000008000000aULL,
    0x8000000080008081ULL, 0x8000000000008080ULL, 0x0000000080000001ULL, 0x8000000080008008ULL,
};

void KeccakF(uint64_t a[25])
{
    for (uint64_t rc : kSha3RoundConstants)
    {
        uint64_t c[5], d[5];
        for (int x = 0; x < 5; ++x)
            c[x] = a[x] ^ a[x + 5] ^ a[x + 10] ^ a[x + 15] ^ a[x + 20];
        for (int x = 0; x < 5; ++x)
            d[x] = c[(x + 4) % 5] ^ std::rotl(c[(x + 1) % 5], 1);
        for (int i = 0; i < 25; ++i)
            a[i] ^= d[i % 5];
        // Rho and pi: lane (x, y) moves to (y, 2x + 3y) rotated by its offset.
        uint64_t b[25];
        int x = 1, y = 0;
        b[0] = a[0];
        uint64_t current = a[1];
        for (int t = 0; t < 24; ++t)
        {
            int nx = y, ny = (2 * x + 3 * y) % 5;
            uint64_t next = a[nx + 5 * ny];
            b[nx + 5 * ny] = std::rotl(current, ((t + 1) * (t + 2) / 2) % 64);
            current = next;
            x = nx;
            y = ny;
        }
        for (int j = 0; j < 25; j += 5)
            for (int i = 0; i < 5; ++i)
                a[j + i] = b[j + i] ^ (~b[j + (i + 1) % 5] & b[j + (i + 2) % 5]);
        a[0] ^= rc;
    }
}

void Absorb(uint64_t state[25], const uint8_t* block, size_t rate)
{
    for (size_t i = 0; i < rate / 8; ++i)
    {
        uint64_t lane = 0;
        for (int b = 0; b < 8; ++b)
            lane |= uint64_t{block[8 * i + static_cast<size_t>(b)]} << (8 * b);
        state[i] ^= lane;
    }
    KeccakF(state);
}

} // namespace

CSha3::CSha3(int bits)
{
    m_bits = (bits == 224 || bits == 256 || bits == 384 || bits == 512) ? bits : 256;
    m_rate = 200 - 2 * static_cast<size_t>(m_bits) / 8;
    Reset();
}

void CSha3::Reset()
{
    std::memset(m_state, 0, sizeof(m_state));
    std::memset(m_buffer, 0, sizeof(m_buffer));
    m_buffered = 0;
}

void CSha3::Add(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0)
    {
        size_t take = m_rate - m_buffered;
        if (take > size)
            take = size;
        std::memcpy(m_buffer + m_buffered, bytes, take);
        m_buffered += take;
        bytes += take;
        size -= take;
        if (m_buffered == m_rate)
        {
            Absorb(m_state, m_buffer, m_rate);
            m_buffered = 0;
        }
    }
}

std::vector<uint8_t> CSha3::GetHash() const
{
    uint64_t state[25];
    std::memcpy(state, m_state, sizeof(state));
    uint8_t last[200] = {};
    std::memcpy(last, m_buffer, m_buffered);
    last[m_buffered] ^= 0x06;
    last[m_rate - 1] ^= 0x80;
    Absorb(state, last, m_rate);
    std::vector<uint8_t> digest(static_cast<size_t>(m_bits) / 8);
    for (size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<uint8_t>(state[i / 8] >> (8 * (i % 8)));
    return digest;
}

std::string CSha3::GetHashHex() const
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : GetHash())
    {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}
