#include "foundation/crypto/collection/CastCipher.h"

#include "foundation/crypto/NByteOrder.h"
#include "foundation/crypto/NTableGenerator.h"

#include <bit>
#include <cstring>

namespace
{

struct CastBoxTables
{
    uint32_t s[8][256];
    CastBoxTables()
    {
        NTableGenerator generator(0x4341535453426F78ULL);
        for (int b = 0; b < 8; ++b)
        {
            if (b == 5)
            {
                std::memcpy(s[5], s[4], sizeof(s[5]));
                continue;
            }
            for (uint32_t& entry : s[b])
                entry = generator.Next32();
        }
    }
};

const uint32_t (&CastBoxes())[8][256]
{
    static const CastBoxTables boxes;
    return boxes.s;
}

uint8_t B(const uint32_t w[4], int i)
{
    return static_cast<uint8_t>(w[i / 4] >> (24 - 8 * (i % 4)));
}

// S5..S8 of the key schedule are boxes 4..7.
uint32_t S5(uint8_t i)
{
    return CastBoxes()[4][i];
}
uint32_t S6(uint8_t i)
{
    return CastBoxes()[5][i];
}
uint32_t S7(uint8_t i)
{
    return CastBoxes()[6][i];
}
uint32_t S8(uint8_t i)
{
    return CastBoxes()[7][i];
}

// One half of the key schedule: sixteen words from the running x, which it advances.
void Schedule(uint32_t x[4], uint32_t k[16])
{
    uint32_t z[4];
    for (int half = 0; half < 2; ++half)
    {
        z[0] = x[0] ^ S5(B(x, 13)) ^ S6(B(x, 15)) ^ S7(B(x, 12)) ^ S8(B(x, 14)) ^ S7(B(x, 8));
        z[1] = x[2] ^ S5(B(z, 0)) ^ S6(B(z, 2)) ^ S7(B(z, 1)) ^ S8(B(z, 3)) ^ S8(B(x, 10));
        z[2] = x[3] ^ S5(B(z, 7)) ^ S6(B(z, 6)) ^ S7(B(z, 5)) ^ S8(B(z, 4)) ^ S5(B(x, 9));
        z[3] = x[1] ^ S5(B(z, 10)) ^ S6(B(z, 9)) ^ S7(B(z, 11)) ^ S8(B(z, 8)) ^ S6(B(x, 11));
        uint32_t* out = k + 8 * half;
        if (half == 0)
        {
            out[0] = S5(B(z, 8)) ^ S6(B(z, 9)) ^ S7(B(z, 7)) ^ S8(B(z, 6)) ^ S5(B(z, 2));
            out[1] = S5(B(z, 10)) ^ S6(B(z, 11)) ^ S7(B(z, 5)) ^ S8(B(z, 4)) ^ S6(B(z, 6));
            out[2] = S5(B(z, 12)) ^ S6(B(z, 13)) ^ S7(B(z, 3)) ^ S8(B(z, 2)) ^ S7(B(z, 9));
            out[3] = S5(B(z, 14)) ^ S6(B(z, 15)) ^ S7(B(z, 1)) ^ S8(B(z, 0)) ^ S8(B(z, 12));
        }
        else
        {
            out[0] = S5(B(z, 3)) ^ S6(B(z, 2)) ^ S7(B(z, 12)) ^ S8(B(z, 13)) ^ S5(B(z, 9));
            out[1] = S5(B(z, 1)) ^ S6(B(z, 0)) ^ S7(B(z, 14)) ^ S8(B(z, 15)) ^ S6(B(z, 12));
            out[2] = S5(B(z, 7)) ^ S6(B(z, 6)) ^ S7(B(z, 8)) ^ S8(B(z, 9)) ^ S7(B(z, 2));
            out[3] = S5(B(z, 5)) ^ S6(B(z, 4)) ^ S7(B(z, 10)) ^ S8(B(z, 11)) ^ S8(B(z, 6));
        }
        x[0] = z[2] ^ S5(B(z, 5)) ^ S6(B(z, 7)) ^ S7(B(z, 4)) ^ S8(B(z, 6)) ^ S7(B(z, 0));
        x[1] = z[0] ^ S5(B(x, 0)) ^ S6(B(x, 2)) ^ S7(B(x, 1)) ^ S8(B(x, 3)) ^ S8(B(z, 2));
        x[2] = z[1] ^ S5(B(x, 7)) ^ S6(B(x, 6)) ^ S7(B(x, 5)) ^ S8(B(x, 4)) ^ S5(B(z, 1));
        x[3] = z[3] ^ S5(B(x, 10)) ^ S6(B(x, 9)) ^ S7(B(x, 11)) ^ S8(B(x, 8)) ^ S6(B(z, 3));
        if (half == 0)
        {
            out[4] = S5(B(x, 3)) ^ S6(B(x, 2)) ^ S7(B(x, 12)) ^ S8(B(x, 13)) ^ S5(B(x, 8));
            out[5] = S5(B(x, 1)) ^ S6(B(x, 0)) ^ S7(B(x, 14)) ^ S8(B(x, 15)) ^ S6(B(x, 13));
            out[6] = S5(B(x, 7)) ^ S6(B(x, 6)) ^ S7(B(x, 8)) ^ S8(B(x, 9)) ^ S7(B(x, 3));
            out[7] = S5(B(x, 5)) ^ S6(B(x, 4)) ^ S7(B(x, 10)) ^ S8(B(x, 11)) ^ S8(B(x, 7));
        }
        else
        {
            out[4] = S5(B(x, 8)) ^ S6(B(x, 9)) ^ S7(B(x, 7)) ^ S8(B(x, 6)) ^ S5(B(x, 3));
            out[5] = S5(B(x, 10)) ^ S6(B(x, 11)) ^ S7(B(x, 5)) ^ S8(B(x, 4)) ^ S6(B(x, 7));
            out[6] = S5(B(x, 12)) ^ S6(B(x, 13)) ^ S7(B(x, 3)) ^ S8(B(x, 2)) ^ S7(B(x, 8));
            out[7] = S5(B(x, 14)) ^ S6(B(x, 15)) ^ S7(B(x, 1)) ^ S8(B(x, 0)) ^ S8(B(x, 13));
        }
    }
}

uint32_t CastRound(int round, uint32_t d, uint32_t km, uint8_t kr)
{
    const auto& s = CastBoxes();
    uint32_t i;
    switch (round % 3)
    {
    case 0:
        i = std::rotl(km + d, kr);
        return ((s[0][i >> 24] ^ s[1][(i >> 16) & 255]) - s[2][(i >> 8) & 255]) + s[3][i & 255];
    case 1:
        i = std::rotl(km ^ d, kr);
        return ((s[0][i >> 24] - s[1][(i >> 16) & 255]) + s[2][(i >> 8) & 255]) ^ s[3][i & 255];
    default:
        i = std::rotl(km - d, kr);
        return ((s[0][i >> 24] + s[1][(i >> 16) & 255]) ^ s[2][(i >> 8) & 255]) - s[3][i & 255];
    }
}

constexpr auto CastLoad = NByteOrder::LoadBE32;
constexpr auto CastStore = NByteOrder::StoreBE32;

} // namespace

void CastSetKey(CastKey& key, const uint8_t* userKey, size_t length)
{
    uint8_t padded[16] = {};
    if (length > 16)
        length = 16;
    if (userKey)
        std::memcpy(padded, userKey, length);
    key.rounds = length <= 10 ? 12 : 16;
    uint32_t x[4] = {CastLoad(padded), CastLoad(padded + 4), CastLoad(padded + 8), CastLoad(padded + 12)};
    uint32_t k[16];
    Schedule(x, k);
    std::memcpy(key.km, k, sizeof(key.km));
    Schedule(x, k);
    for (int i = 0; i < 16; ++i)
        key.kr[i] = static_cast<uint8_t>(k[i] & 31);
}

void CastEncrypt(const CastKey& key, const uint8_t in[8], uint8_t out[8])
{
    uint32_t l = CastLoad(in), r = CastLoad(in + 4);
    for (int i = 0; i < key.rounds; ++i)
    {
        uint32_t t = r;
        r = l ^ CastRound(i, r, key.km[i], key.kr[i]);
        l = t;
    }
    CastStore(r, out);
    CastStore(l, out + 4);
}

void CastDecrypt(const CastKey& key, const uint8_t in[8], uint8_t out[8])
{
    uint32_t r = CastLoad(in), l = CastLoad(in + 4);
    for (int i = key.rounds - 1; i >= 0; --i)
    {
        uint32_t t = l;
        l = r ^ CastRound(i, l, key.km[i], key.kr[i]);
        r = t;
    }
    CastStore(l, out);
    CastStore(r, out + 4);
}
