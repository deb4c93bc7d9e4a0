#include "foundation/crypto/collection/Feal8.h"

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
void Feal8F(const uint8_t a[4], const uint8_t b[2], uint8_t out[4])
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

// Both directions are one Feistel pass: the whitening keys trade places and the round
// keys run backwards for decryption. firstKeys and lastKeys index the four subkeys that
// whiten the input and the output.
void Crypt(const uint16_t* k, const uint8_t in[8], uint8_t out[8], int firstKeys, int lastKeys, bool reverse)
{
    uint8_t a[4], b[4];
    std::memcpy(a, in, 4);
    std::memcpy(b, in + 4, 4);
    XorKeys(a, k[firstKeys], k[firstKeys + 1]);
    XorKeys(b, k[firstKeys + 2], k[firstKeys + 3]);
    Xor4(b, a);
    for (int i = 0; i < 8; ++i)
    {
        uint8_t kb[2], f[4];
        Split(k[reverse ? 7 - i : i], kb);
        Feal8F(b, kb, f);
        Xor4(a, f);
        uint8_t t[4];
        std::memcpy(t, a, 4);
        std::memcpy(a, b, 4);
        std::memcpy(b, t, 4);
    }
    // Undo the last swap: the output is (b, a).
    Xor4(a, b);
    XorKeys(b, k[lastKeys], k[lastKeys + 1]);
    XorKeys(a, k[lastKeys + 2], k[lastKeys + 3]);
    std::memcpy(out, b, 4);
    std::memcpy(out + 4, a, 4);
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
    Crypt(state.subkeys, in, out, 8, 12, false);
}

void Feal8Decrypt(const Feal8State& state, const uint8_t in[8], uint8_t out[8])
{
    Crypt(state.subkeys, in, out, 12, 8, true);
}
