#include "foundation/crypto/collection/Ripemd128.h"

#include <bit>
#include <cstring>

const uint32_t kRipemd128OwnIv[4] = {0x3C2D1E0Fu, 0xB4A59687u, 0x7869C3D2u, 0xE1F00F1Eu};
const uint32_t kRipemd128PublishedIv[4] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u};

namespace
{

const uint8_t kLeftWord[64] = {0, 1,  2,  3,  4,  5,  6,  7, 8,  9, 10, 11, 12, 13, 14, 15,
                               7, 4,  13, 1,  10, 6,  15, 3, 12, 0, 9,  5,  2,  14, 11, 8,
                               3, 10, 14, 4,  9,  15, 8,  1, 2,  7, 0,  6,  13, 11, 5,  12,
                               1, 9,  11, 10, 0,  8,  12, 4, 13, 3, 7,  15, 14, 5,  6,  2};
const uint8_t kRightWord[64] = {5,  14, 7, 0, 9, 2,  11, 4,  13, 6,  15, 8,  1,  10, 3,  12,
                                6,  11, 3, 7, 0, 13, 5,  10, 14, 15, 8,  12, 4,  9,  1,  2,
                                15, 5,  1, 3, 7, 14, 6,  9,  11, 8,  12, 2,  10, 0,  4,  13,
                                8,  6,  4, 1, 3, 11, 15, 0,  5,  12, 2,  13, 9,  7,  10, 14};
const uint8_t kLeftShift[64] = {11, 14, 15, 12, 5,  8,  7,  9,  11, 13, 14, 15, 6,  7,  9,  8,
                                7,  6,  8,  13, 11, 9,  7,  15, 7,  12, 15, 9,  11, 7,  13, 12,
                                11, 13, 6,  7,  14, 9,  13, 15, 14, 8,  13, 6,  5,  12, 7,  5,
                                11, 12, 14, 15, 14, 15, 9,  8,  9,  14, 5,  6,  8,  6,  5,  12};
const uint8_t kRightShift[64] = {8,  9,  9,  11, 13, 15, 15, 5,  7,  7,  8,  11, 14, 14, 12, 6,
                                 9,  13, 15, 7,  12, 8,  9,  11, 7,  7,  12, 7,  6,  15, 13, 11,
                                 9,  7,  15, 11, 8,  6,  6,  14, 12, 13, 5,  14, 13, 13, 7,  5,
                                 15, 5,  8,  11, 14, 14, 6,  14, 6,  9,  12, 9,  12, 5,  15, 8};

uint32_t RipemdF(int j, uint32_t x, uint32_t y, uint32_t z)
{
    switch (j / 16)
    {
    case 0:
        return x ^ y ^ z;
    case 1:
        return (x & y) | (~x & z);
    case 2:
        return (x | ~y) ^ z;
    default:
        return (x & z) | (y & ~z);
    }
}

} // namespace

void Ripemd128Compress(uint32_t h[4], const uint8_t block[64])
{
    static const uint32_t kLeftK[4] = {0x00000000u, 0x5A827999u, 0x6ED9EBA1u, 0x8F1BBCDCu};
    static const uint32_t kRightK[4] = {0x50A28BE6u, 0x5C4DD124u, 0x6D703EF3u, 0x00000000u};
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t{block[4 * i]} | (uint32_t{block[4 * i + 1]} << 8) |
               (uint32_t{block[4 * i + 2]} << 16) | (uint32_t{block[4 * i + 3]} << 24);
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
    uint32_t ar = h[0], br = h[1], cr = h[2], dr = h[3];
    for (int j = 0; j < 64; ++j)
    {
        uint32_t t = std::rotl(a + RipemdF(j, b, c, d) + x[kLeftWord[j]] + kLeftK[j / 16], kLeftShift[j]);
        a = d;
        d = c;
        c = b;
        b = t;
        t = std::rotl(ar + RipemdF(63 - j, br, cr, dr) + x[kRightWord[j]] + kRightK[j / 16], kRightShift[j]);
        ar = dr;
        dr = cr;
        cr = br;
        br = t;
    }
    uint32_t t = h[1] + c + dr;
    h[1] = h[2] + d + ar;
    h[2] = h[3] + a + br;
    h[3] = h[0] + b + cr;
    h[0] = t;
}

void Ripemd128Init(Ripemd128State& state, const uint32_t iv[4])
{
    std::memcpy(state.h, iv ? iv : kRipemd128OwnIv, sizeof(state.h));
    state.buffer.Reset();
}

void Ripemd128Update(Ripemd128State& state, const void* data, size_t size)
{
    state.buffer.Add(data, size, [&](const uint8_t* block) { Ripemd128Compress(state.h, block); });
}

void Ripemd128Final(Ripemd128State& state, uint8_t digest[16])
{
    state.buffer.Finish(0x80, [&](const uint8_t* block) { Ripemd128Compress(state.h, block); });
    for (int i = 0; i < 4; ++i)
        for (int b = 0; b < 4; ++b)
            digest[4 * i + b] = static_cast<uint8_t>(state.h[i] >> (8 * b));
}
