#include "foundation/crypto/collection/Misty1Cipher.h"

#include "foundation/crypto/NByteOrder.h"
#include "foundation/crypto/NTableGenerator.h"

namespace
{

struct Misty1TableSet
{
    uint8_t s7[128];
    uint16_t s9[512];
    Misty1TableSet()
    {
        NTableGenerator generator(0x4D69737479315337ULL);
        generator.Permutation(s7, 128);
        generator.Permutation(s9, 512);
    }
};

const Misty1TableSet& Misty1Tables()
{
    static const Misty1TableSet tables;
    return tables;
}

uint16_t FI(uint16_t in, uint16_t subkey)
{
    uint16_t d9 = in >> 7;
    uint16_t d7 = in & 0x7F;
    d9 = Misty1Tables().s9[d9] ^ d7;
    d7 = static_cast<uint16_t>((Misty1Tables().s7[d7] ^ d9) & 0x7F);
    d7 ^= subkey >> 9;
    d9 ^= subkey & 0x1FF;
    d9 = Misty1Tables().s9[d9] ^ d7;
    return static_cast<uint16_t>((d7 << 9) | d9);
}

uint32_t FO(const uint16_t* ek, uint32_t in, int k)
{
    uint16_t t0 = static_cast<uint16_t>(in >> 16);
    uint16_t t1 = static_cast<uint16_t>(in);
    t0 ^= ek[k];
    t0 = FI(t0, ek[(k + 5) % 8 + 8]);
    t0 ^= t1;
    t1 ^= ek[(k + 2) % 8];
    t1 = FI(t1, ek[(k + 1) % 8 + 8]);
    t1 ^= t0;
    t0 ^= ek[(k + 7) % 8];
    t0 = FI(t0, ek[(k + 3) % 8 + 8]);
    t0 ^= t1;
    t1 ^= ek[(k + 4) % 8];
    return (uint32_t{t1} << 16) | t0;
}

uint32_t FL(const uint16_t* ek, uint32_t in, int k)
{
    uint16_t d0 = static_cast<uint16_t>(in >> 16);
    uint16_t d1 = static_cast<uint16_t>(in);
    if (k % 2 == 0)
    {
        d1 ^= d0 & ek[k / 2];
        d0 ^= d1 | ek[(k / 2 + 6) % 8 + 8];
    }
    else
    {
        d1 ^= d0 & ek[((k - 1) / 2 + 2) % 8 + 8];
        d0 ^= d1 | ek[((k - 1) / 2 + 4) % 8];
    }
    return (uint32_t{d0} << 16) | d1;
}

uint32_t FLInverse(const uint16_t* ek, uint32_t in, int k)
{
    uint16_t d0 = static_cast<uint16_t>(in >> 16);
    uint16_t d1 = static_cast<uint16_t>(in);
    if (k % 2 == 0)
    {
        d0 ^= d1 | ek[(k / 2 + 6) % 8 + 8];
        d1 ^= d0 & ek[k / 2];
    }
    else
    {
        d0 ^= d1 | ek[((k - 1) / 2 + 4) % 8];
        d1 ^= d0 & ek[((k - 1) / 2 + 2) % 8 + 8];
    }
    return (uint32_t{d0} << 16) | d1;
}

constexpr auto Misty1Load = NByteOrder::LoadBE32;
constexpr auto Misty1Store = NByteOrder::StoreBE32;

} // namespace

void Misty1SetKey(Misty1Key& key, const uint8_t userKey[16])
{
    for (int i = 0; i < 8; ++i)
        key.ek[i] = static_cast<uint16_t>((userKey[2 * i] << 8) | userKey[2 * i + 1]);
    for (int i = 0; i < 8; ++i)
        key.ek[i + 8] = FI(key.ek[i], key.ek[(i + 1) % 8]);
}

void Misty1Encrypt(const Misty1Key& key, const uint8_t in[8], uint8_t out[8])
{
    const uint16_t* ek = key.ek;
    uint32_t d0 = Misty1Load(in), d1 = Misty1Load(in + 4);
    for (int round = 0; round < 8; round += 2)
    {
        d0 = FL(ek, d0, round);
        d1 = FL(ek, d1, round + 1);
        d1 ^= FO(ek, d0, round);
        d0 ^= FO(ek, d1, round + 1);
    }
    d0 = FL(ek, d0, 8);
    d1 = FL(ek, d1, 9);
    Misty1Store(d1, out);
    Misty1Store(d0, out + 4);
}

void Misty1Decrypt(const Misty1Key& key, const uint8_t in[8], uint8_t out[8])
{
    const uint16_t* ek = key.ek;
    uint32_t d1 = Misty1Load(in), d0 = Misty1Load(in + 4);
    d0 = FLInverse(ek, d0, 8);
    d1 = FLInverse(ek, d1, 9);
    for (int round = 6; round >= 0; round -= 2)
    {
        d0 ^= FO(ek, d1, round + 1);
        d1 ^= FO(ek, d0, round);
        d0 = FLInverse(ek, d0, round);
        d1 = FLInverse(ek, d1, round + 1);
    }
    Misty1Store(d0, out);
    Misty1Store(d1, out + 4);
}
