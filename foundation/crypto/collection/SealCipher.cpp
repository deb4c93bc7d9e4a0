#include "foundation/crypto/collection/SealCipher.h"

#include <bit>

namespace
{

// Round constants of the table function (not SHA-1's).
const uint32_t kSealRoundConstants[4] = {0x3C6EF372u, 0xA54FF53Au, 0x510E527Fu, 0x9B05688Cu};

// The compression function on the key as chaining value and a block holding only the
// word i / 5; the result's word i mod 5.
uint32_t Gamma(const uint32_t key[5], uint32_t i)
{
    uint32_t w[80] = {};
    w[0] = i / 5;
    for (int t = 16; t < 80; ++t)
        w[t] = std::rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    uint32_t a = key[0], b = key[1], c = key[2], d = key[3], e = key[4];
    for (int t = 0; t < 80; ++t)
    {
        uint32_t f;
        if (t < 20)
            f = (b & c) | (~b & d);
        else if (t < 40 || t >= 60)
            f = b ^ c ^ d;
        else
            f = (b & c) | (b & d) | (c & d);
        uint32_t temp = std::rotl(a, 5) + f + e + w[t] + kSealRoundConstants[t / 20];
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = temp;
    }
    const uint32_t h[5] = {key[0] + a, key[1] + b, key[2] + c, key[3] + d, key[4] + e};
    return h[i % 5];
}

#define SEAL_STEP(X, Y, OP)                                                                                  \
    p = X & 0x7FCu;                                                                                          \
    Y OP t[p / 4];                                                                                           \
    X = std::rotr(X, 9);

void Generate(SealState& state)
{
    const uint32_t* t = state.t;
    const uint32_t* s = state.s;
    const uint32_t* r = state.r;
    const uint32_t n = state.counter;
    size_t out = 0;
    for (int l = 0; l < 4; ++l)
    {
        uint32_t a = n ^ r[4 * l], b = std::rotr(n, 8) ^ r[4 * l + 1], c = std::rotr(n, 16) ^ r[4 * l + 2],
                 d = std::rotr(n, 24) ^ r[4 * l + 3];
        uint32_t p, q;
        for (int j = 0; j < 2; ++j)
        {
            SEAL_STEP(a, b, +=)
            SEAL_STEP(b, c, +=)
            SEAL_STEP(c, d, +=)
            SEAL_STEP(d, a, +=)
        }
        const uint32_t n1 = d, n2 = b, n3 = a, n4 = c;
        SEAL_STEP(a, b, +=)
        SEAL_STEP(b, c, +=)
        SEAL_STEP(c, d, +=)
        SEAL_STEP(d, a, +=)
        for (int i = 1; i <= 64; ++i)
        {
            p = a & 0x7FCu;
            b += t[p / 4];
            a = std::rotr(a, 9);
            b ^= a;
            q = b & 0x7FCu;
            c ^= t[q / 4];
            b = std::rotr(b, 9);
            c += b;
            p = (p + c) & 0x7FCu;
            d += t[p / 4];
            c = std::rotr(c, 9);
            d ^= c;
            q = (q + d) & 0x7FCu;
            a ^= t[q / 4];
            d = std::rotr(d, 9);
            a += d;
            p = (p + a) & 0x7FCu;
            b ^= t[p / 4];
            a = std::rotr(a, 9);
            q = (q + b) & 0x7FCu;
            c += t[q / 4];
            b = std::rotr(b, 9);
            p = (p + c) & 0x7FCu;
            d ^= t[p / 4];
            c = std::rotr(c, 9);
            q = (q + d) & 0x7FCu;
            a += t[q / 4];
            d = std::rotr(d, 9);
            state.stream[out++] = b + s[4 * i - 4];
            state.stream[out++] = c ^ s[4 * i - 3];
            state.stream[out++] = d + s[4 * i - 2];
            state.stream[out++] = a ^ s[4 * i - 1];
            if (i % 2)
            {
                a += n1;
                c += n2;
            }
            else
            {
                a += n3;
                c += n4;
            }
        }
    }
    state.position = 0;
}

#undef SEAL_STEP

} // namespace

void SealSetKey(SealState& state, const uint8_t key[20])
{
    uint32_t k[5];
    for (int i = 0; i < 5; ++i)
        k[i] = (uint32_t{key[4 * i]} << 24) | (uint32_t{key[4 * i + 1]} << 16) |
               (uint32_t{key[4 * i + 2]} << 8) | key[4 * i + 3];
    for (uint32_t i = 0; i < 512; ++i)
        state.t[i] = Gamma(k, i);
    for (uint32_t j = 0; j < 256; ++j)
        state.s[j] = Gamma(k, 0x1000 + j);
    for (uint32_t j = 0; j < 16; ++j)
        state.r[j] = Gamma(k, 0x2000 + j);
    SealSetCounter(state, 0);
}

void SealSetCounter(SealState& state, uint32_t n)
{
    state.counter = n;
    Generate(state);
}

void SealCrypt(SealState& state, const uint8_t* in, uint8_t* out, size_t length)
{
    for (size_t i = 0; i < length; ++i)
    {
        if (state.position == sizeof(state.stream))
        {
            ++state.counter;
            Generate(state);
        }
        uint32_t word = state.stream[state.position / 4];
        out[i] = static_cast<uint8_t>(in[i] ^ (word >> (8 * (state.position % 4))));
        ++state.position;
    }
}
