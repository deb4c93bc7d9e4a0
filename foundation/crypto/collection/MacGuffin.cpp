#include "foundation/crypto/collection/MacGuffin.h"

#include <cstring>

namespace
{

// The eight DES S-boxes, rows of sixteen, row = outer input bits, column = inner four.
constexpr uint8_t kMacGuffinDesBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8,  3,  10, 6,  12, 5,  9,  0, 7,  0, 15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5,  3,  8,  4,  1,  14, 8,  13, 6, 2, 11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2,  4,  9,  1,  7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4,  9,  7,  2,  13, 12, 0,  5,  10, 3,  13, 4,  7,  15, 2,
     8,  14, 12, 0,  1,  10, 6,  9,  11, 5,  0,  14, 7,  11, 10, 4,  13, 1,  5,  8,  12, 6,
     9,  3,  2,  15, 13, 8,  10, 1,  3,  15, 4,  2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6,  3,  15, 5,  1,  13, 12, 7,  11, 4,  2,  8,  13, 7, 0,  9, 3,  4,
     6,  10, 2,  8,  5,  14, 12, 11, 15, 1,  13, 6,  4,  9,  8,  15, 3,  0, 11, 1, 2,  12,
     5,  10, 14, 7,  1,  10, 13, 0,  6,  9,  8,  7,  4,  15, 14, 3,  11, 5, 2,  12},
    {7,  13, 14, 3,  0,  6,  9,  10, 1,  2,  8,  5,  11, 12, 4,  15, 13, 8, 11, 5,  6,  15,
     0,  3,  4,  7,  2,  12, 1,  10, 14, 9,  10, 6,  9,  0,  12, 11, 7,  13, 15, 1, 3,  14,
     5,  2,  8,  4,  3,  15, 0,  6,  10, 1,  13, 8,  9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4,  1,  7,  10, 11, 6,  8,  5,  3,  15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5,  0,  15, 10, 3,  9,  8,  6,  4,  2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0,  14, 11, 8,  12, 7,  1,  14, 2,  13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6,  8,  0,  13, 3,  4,  14, 7,  5,  11, 10, 15, 4,  2,  7,  12,
     9,  5,  6,  1,  13, 14, 0,  11, 3,  8,  9,  14, 15, 5,  2,  8,  12, 3,  7,  0,  4,  10,
     1,  13, 11, 6,  4,  3,  2,  12, 9,  5,  15, 10, 11, 14, 1,  7,  6,  0,  8,  13},
    {4,  11, 2,  14, 15, 0,  8,  13, 3,  12, 9,  7,  5,  10, 6,  1,  13, 0,  11, 7,  4,  9,
     1,  10, 14, 3,  5,  12, 2,  15, 8,  6,  1,  4,  11, 13, 12, 3,  7,  14, 10, 15, 6,  8,
     0,  5,  9,  2,  6,  11, 13, 8,  1,  4,  10, 7,  9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2,  8,  4,  6,  15, 11, 1,  10, 9,  3,  14, 5,  0,  12, 7,  1,  15, 13, 8,  10, 3,
     7,  4,  12, 5,  6,  11, 0,  14, 9,  2,  7,  11, 4,  1,  9,  12, 14, 2,  0,  6,  10, 13,
     15, 3,  5,  8,  2,  1,  14, 7,  4,  10, 8,  13, 15, 12, 9,  0,  3,  5,  6,  11},
};

// The input bits of each box: two from each of the three right words, in index order.
constexpr int kMacGuffinInputBits[8][6] = {
    {2, 5, 6, 9, 11, 13}, {1, 4, 7, 10, 8, 14}, {3, 6, 8, 13, 0, 15}, {12, 14, 1, 2, 4, 10},
    {0, 10, 3, 14, 6, 12}, {7, 8, 12, 15, 1, 5}, {9, 15, 5, 11, 2, 7}, {11, 13, 0, 4, 3, 9},
};

// Box n puts its two output bits at 2n and 2n + 1.
struct MacGuffinBoxes
{
    uint16_t out[8][64];
    MacGuffinBoxes()
    {
        for (int box = 0; box < 8; ++box)
            for (int index = 0; index < 64; ++index)
            {
                // A six-bit input picks the DES row by its outer bits and the column by
                // the inner four; the two outer output bits are kept.
                const int row = ((index >> 4) & 2) | (index & 1);
                const int column = (index >> 1) & 15;
                const uint8_t des = kMacGuffinDesBoxes[box][row * 16 + column];
                const int low = des & 1;
                const int high = (des >> 3) & 1;
                out[box][index] = static_cast<uint16_t>((low | (high << 1)) << (2 * box));
            }
    }
};

const MacGuffinBoxes& MacGuffinTables()
{
    static const MacGuffinBoxes boxes;
    return boxes;
}

uint16_t MacGuffinF(uint16_t a, uint16_t b, uint16_t c)
{
    const MacGuffinBoxes& boxes = MacGuffinTables();
    uint16_t result = 0;
    for (int box = 0; box < 8; ++box)
    {
        const int* bits = kMacGuffinInputBits[box];
        const int index = ((a >> bits[0]) & 1) | (((a >> bits[1]) & 1) << 1) | (((b >> bits[2]) & 1) << 2) |
                          (((b >> bits[3]) & 1) << 3) | (((c >> bits[4]) & 1) << 4) | (((c >> bits[5]) & 1) << 5);
        result = static_cast<uint16_t>(result | boxes.out[box][index]);
    }
    return result;
}

void MacGuffinLoad(const uint8_t in[8], uint16_t r[4])
{
    for (int i = 0; i < 4; ++i)
        r[i] = static_cast<uint16_t>(in[2 * i] | (in[2 * i + 1] << 8));
}

void MacGuffinStore(const uint16_t r[4], uint8_t out[8])
{
    for (int i = 0; i < 4; ++i)
    {
        out[2 * i] = static_cast<uint8_t>(r[i]);
        out[2 * i + 1] = static_cast<uint8_t>(r[i] >> 8);
    }
}

} // namespace

void MacGuffinEncrypt(const MacGuffinKey& key, const uint8_t in[8], uint8_t out[8])
{
    uint16_t r[4];
    MacGuffinLoad(in, r);
    const uint16_t* k = key.subkeys;
    for (int round = 0; round < MacGuffinKey::kRounds; ++round, k += 3)
    {
        const uint16_t left = static_cast<uint16_t>(r[0] ^ MacGuffinF(r[1] ^ k[0], r[2] ^ k[1], r[3] ^ k[2]));
        r[0] = r[1];
        r[1] = r[2];
        r[2] = r[3];
        r[3] = left;
    }
    MacGuffinStore(r, out);
}

void MacGuffinDecrypt(const MacGuffinKey& key, const uint8_t in[8], uint8_t out[8])
{
    uint16_t r[4];
    MacGuffinLoad(in, r);
    for (int round = MacGuffinKey::kRounds - 1; round >= 0; --round)
    {
        const uint16_t* k = key.subkeys + 3 * round;
        const uint16_t left = static_cast<uint16_t>(r[3] ^ MacGuffinF(r[0] ^ k[0], r[1] ^ k[1], r[2] ^ k[2]));
        r[3] = r[2];
        r[2] = r[1];
        r[1] = r[0];
        r[0] = left;
    }
    MacGuffinStore(r, out);
}

void MacGuffinSetKey(MacGuffinKey& key, const uint8_t userKey[16])
{
    std::memset(key.subkeys, 0, sizeof(key.subkeys));
    for (int half = 0; half < 2; ++half)
    {
        // Each half is copied as text: it ends at its first zero byte.
        uint8_t block[8] = {};
        for (int i = 0; i < 8 && userKey[8 * half + i] != 0; ++i)
            block[i] = userKey[8 * half + i];
        // The half is encrypted again and again under the subkeys built so far, and each
        // result's first six bytes enter one round's subkeys.
        for (int round = 0; round < MacGuffinKey::kRounds; ++round)
        {
            MacGuffinEncrypt(key, block, block);
            for (int i = 0; i < 3; ++i)
                key.subkeys[3 * round + i] ^= static_cast<uint16_t>(block[2 * i] | (block[2 * i + 1] << 8));
        }
    }
}
