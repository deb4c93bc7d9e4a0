#include "foundation/crypto/Feal8.h"

#include <cstring>

namespace
{

uint8_t Rot2(uint8_t x)
{
    return static_cast<uint8_t>((x << 2) | (x >> 6));
}

uint8_t S0(uint8_t a, uint8_t b)
{
    return Rot2(static_cast<uint8_t>(a + b));
}

uint8_t S1(uint8_t a, uint8_t b)
{
    return Rot2(static_cast<uint8_t>(a + b + 1));
}

// The round function f(alpha, beta) with a 16-bit beta.
void F(const uint8_t a[4], const uint8_t b[2], uint8_t out[4])
{
    uint8_t f1 = static_cast<uint8_t>(a[1] ^ b[0] ^ a[0]);
    uint8_t f2 = static_cast<uint8_t>(a[2] ^ b[1] ^ a[3]);
    f1 = S1(f1, f2);
    f2 = S0(f2, f1);
    out[0] = S0(a[0], f1);
    out[1] = f1;
    out[2] = f2;
    out[3] = S1(a[3], f2);
}

// The key-schedule function fK(alpha, beta).
void FK(const uint8_t a[4], const uint8_t b[4], uint8_t out[4])
{
    uint8_t f1 = static_cast<uint8_t>(a[1] ^ a[0]);
    uint8_t f2 = static_cast<uint8_t>(a[2] ^ a[3]);
    f1 = S1(f1, static_cast<uint8_t>(f2 ^ b[0]));
    f2 = S0(f2, static_cast<uint8_t>(f1 ^ b[1]));
    out[0] = S0(a[0], static_cast<uint8_t>(f1 ^ b[2]));
    out[1] = f1;
    out[2] = f2;
    out[3] = S1(a[3], static_cast<uint8_t>(f2 ^ b[3]));
}

void Split(uint16_t k, uint8_t out[2])
{
    out[0] = static_cast<uint8_t>(k >> 8);
    out[1] = static_cast<uint8_t>(k);
}

// XORs the 32 bits of two subkeys into four bytes.
void XorKeys(uint8_t x[4], uint16_t k0, uint16_t k1)
{
    x[0] ^= static_cast<uint8_t>(k0 >> 8);
    x[1] ^= static_cast<uint8_t>(k0);
    x[2] ^= static_cast<uint8_t>(k1 >> 8);
    x[3] ^= static_cast<uint8_t>(k1);
}

void Xor4(uint8_t x[4], const uint8_t y[4])
{
    for (int i = 0; i < 4; ++i)
        x[i] ^= y[i];
}

} // namespace

void Feal8SetKey(Feal8State& state, const uint8_t key[8])
{
    uint8_t a[4], b[4], d[4] = {0, 0, 0, 0};
    std::memcpy(a, key, 4);
    std::memcpy(b, key + 4, 4);
    for (int r = 0; r < 8; ++r)
    {
        uint8_t mixed[4], next[4];
        std::memcpy(mixed, b, 4);
        Xor4(mixed, d);
        FK(a, mixed, next);
        std::memcpy(d, a, 4);
        std::memcpy(a, b, 4);
        std::memcpy(b, next, 4);
        state.subkeys[2 * r] = static_cast<uint16_t>((b[0] << 8) | b[1]);
        state.subkeys[2 * r + 1] = static_cast<uint16_t>((b[2] << 8) | b[3]);
    }
}

void Feal8Encrypt(const Feal8State& state, const uint8_t in[8], uint8_t out[8])
{
    const uint16_t* k = state.subkeys;
    uint8_t l[4], r[4];
    std::memcpy(l, in, 4);
    std::memcpy(r, in + 4, 4);
    XorKeys(l, k[8], k[9]);
    XorKeys(r, k[10], k[11]);
    Xor4(r, l);
    for (int round = 0; round < 8; ++round)
    {
        uint8_t kb[2], f[4];
        Split(k[round], kb);
        F(r, kb, f);
        Xor4(l, f);
        uint8_t t[4];
        std::memcpy(t, l, 4);
        std::memcpy(l, r, 4);
        std::memcpy(r, t, 4);
    }
    // Undo the last swap: the output is (R8, L8).
    Xor4(l, r);
    XorKeys(r, k[12], k[13]);
    XorKeys(l, k[14], k[15]);
    std::memcpy(out, r, 4);
    std::memcpy(out + 4, l, 4);
}

void Feal8Decrypt(const Feal8State& state, const uint8_t in[8], uint8_t out[8])
{
    const uint16_t* k = state.subkeys;
    uint8_t r[4], l[4];
    std::memcpy(r, in, 4);
    std::memcpy(l, in + 4, 4);
    XorKeys(r, k[12], k[13]);
    XorKeys(l, k[14], k[15]);
    Xor4(l, r);
    for (int round = 7; round >= 0; --round)
    {
        uint8_t kb[2], f[4];
        Split(k[round], kb);
        F(l, kb, f);
        Xor4(r, f);
        uint8_t t[4];
        std::memcpy(t, r, 4);
        std::memcpy(r, l, 4);
        std::memcpy(l, t, 4);
    }
    Xor4(r, l);
    XorKeys(l, k[8], k[9]);
    XorKeys(r, k[10], k[11]);
    std::memcpy(out, l, 4);
    std::memcpy(out + 4, r, 4);
}
