#include "foundation/crypto/collection/Crypton.h"

#include "foundation/crypto/SecureWipe.h"

#include <array>
#include <bit>
#include <cstring>

namespace
{

constexpr int kCryptonRounds = 12;
constexpr size_t kCryptonMaxKeyBytes = 32;
constexpr size_t kCryptonMinKeyBits = 65;

// The two 4-bit permutations the S-box is built from, and their inverses.
constexpr uint8_t kCryptonP0[16] = {15, 14, 10, 1, 11, 5, 8, 13, 9, 3, 2, 7, 0, 6, 4, 12};
constexpr uint8_t kCryptonP1[16] = {11, 10, 13, 7, 8, 14, 0, 5, 15, 6, 3, 4, 1, 9, 2, 12};

constexpr std::array<uint8_t, 16> CryptonInverse(const uint8_t (&p)[16])
{
    std::array<uint8_t, 16> inverse{};
    for (int i = 0; i < 16; ++i)
        inverse[p[i]] = static_cast<uint8_t>(i);
    return inverse;
}

constexpr uint8_t CryptonRotl8(uint8_t x, int n)
{
    return static_cast<uint8_t>((x << n) | (x >> (8 - n)));
}

// The base S-box: the high nibble through P1 and the low one through P0, a linear mix of
// the eight bits, then the inverse permutations, the halves changing places. It is its
// own inverse.
constexpr uint8_t CryptonBaseSBox(uint8_t x)
{
    constexpr auto p0Inverse = CryptonInverse(kCryptonP0);
    constexpr auto p1Inverse = CryptonInverse(kCryptonP1);
    const int l = kCryptonP1[x >> 4], r = kCryptonP0[x & 15];
    const auto bit = [](int v, int n) { return (v >> n) & 1; };
    const int yl = (bit(l, 3) ^ bit(l, 0) ^ bit(r, 2)) << 3 | (bit(l, 2) ^ bit(r, 0)) << 2 |
                   (bit(l, 1) ^ bit(r, 0) ^ bit(r, 3)) << 1 | (bit(l, 3) ^ bit(r, 1));
    const int yr = (bit(r, 3) ^ bit(l, 1)) << 3 | (bit(r, 2) ^ bit(r, 1) ^ bit(l, 3)) << 2 |
                   (bit(r, 2) ^ bit(l, 0)) << 1 | (bit(r, 0) ^ bit(l, 1) ^ bit(l, 2));
    return static_cast<uint8_t>(p1Inverse[static_cast<size_t>(yr)] << 4 | p0Inverse[static_cast<size_t>(yl)]);
}

// The byte masks of the bit permutation: mask t clears bit pair t. Byte k of kCryptonColumnMask[n]
// is the mask of pair k + n.
constexpr uint32_t kCryptonColumnMask[4] = {0x3fcff3fc, 0xfc3fcff3, 0xf3fc3fcf, 0xcff3fc3f};

struct CryptonTables
{
    // The four round S-boxes: S0 and S1 rotate the base box's output left by 1 and 3, S2
    // and S3 its input right by 1 and 3, so that S2 undoes S0 and S3 undoes S1.
    uint8_t s[4][256];
    // S-box n spread over a word and masked for the bit permutation.
    uint32_t t[4][256];

    constexpr CryptonTables() : s{}, t{}
    {
        for (int x = 0; x < 256; ++x)
        {
            const auto byte = static_cast<uint8_t>(x);
            s[0][x] = CryptonRotl8(CryptonBaseSBox(byte), 1);
            s[1][x] = CryptonRotl8(CryptonBaseSBox(byte), 3);
            s[2][x] = CryptonBaseSBox(CryptonRotl8(byte, 7));
            s[3][x] = CryptonBaseSBox(CryptonRotl8(byte, 5));
            for (int n = 0; n < 4; ++n)
                t[n][x] = (uint32_t{s[n][x]} * 0x01010101u) & kCryptonColumnMask[n];
        }
    }
};

constexpr CryptonTables kCryptonTables;

// The key schedule's constants: one per word, and one per round key.
constexpr uint32_t kCryptonWordConstant[4] = {0xacacacac, 0x59595959, 0xb2b2b2b2, 0x65656565};
constexpr uint32_t kCryptonRoundConstantStart = 0xa54ff53a;
constexpr uint32_t kCryptonRoundConstantStep = 0x3c6ef372;

using CryptonWords = uint32_t[4];

uint8_t CryptonByteOf(uint32_t w, int i)
{
    return static_cast<uint8_t>(w >> (8 * i));
}

// One round on row words, key addition included. Odd rounds use S-box and mask i + j + k
// for row i, column j and source row k; even rounds shift both by two.
void CryptonRound(const CryptonWords in, CryptonWords out, const CryptonWords key, int shift)
{
    CryptonWords next;
    for (int i = 0; i < 4; ++i)
    {
        uint32_t w = key[i];
        for (int k = 0; k < 4; ++k)
            w ^= kCryptonTables.t[(i + k + shift) & 3][CryptonByteOf(in[k], i)];
        next[i] = w;
    }
    std::memcpy(out, next, sizeof(next));
}

// The last round (even) with the output transformation folded in: substitution and
// transposition only, the key being the transformed last round key.
void CryptonLastRound(const CryptonWords in, CryptonWords out, const CryptonWords key)
{
    CryptonWords next;
    for (int i = 0; i < 4; ++i)
    {
        uint32_t w = 0;
        for (int j = 0; j < 4; ++j)
            w |= uint32_t{kCryptonTables.s[(i + j + 2) & 3][CryptonByteOf(in[j], i)]} << (8 * j);
        next[i] = w ^ key[i];
    }
    std::memcpy(out, next, sizeof(next));
}

// The bit permutation framed by transpositions, acting on rows: the output transformation
// (shift 2) and its odd-round twin (shift 0).
void CryptonPhi(const CryptonWords in, CryptonWords out, int shift)
{
    for (int i = 0; i < 4; ++i)
    {
        const uint32_t x = std::rotr(in[i], 8 * ((shift - i) & 3));
        out[i] = (x & 0xcffccffc) ^ (std::rotl(x, 8) & 0xf33ff33f) ^ (std::rotl(x, 16) & 0xfccffccf) ^
                 (std::rotl(x, 24) & 0x3ff33ff3);
    }
}

// Each byte of the word rotated left by n bits on its own.
uint32_t CryptonByteRotl(uint32_t w, int n)
{
    const uint32_t high = (0xffu << n & 0xffu) * 0x01010101u;
    return ((w << n) & high) | ((w >> (8 - n)) & ~high);
}

struct CryptonSchedule
{
    // CryptonRound keys 0 to 12 for encryption and for decryption; the last of each is kept as
    // the folded last round uses it.
    uint32_t encrypt[kCryptonRounds + 1][4];
    uint32_t decrypt[kCryptonRounds + 1][4];
    bool keyed;
};

CryptonSchedule g_cryptonSchedule{};

void CryptonLoadBlock(const uint8_t in[16], CryptonWords a)
{
    for (int i = 0; i < 4; ++i)
        a[i] = uint32_t{in[4 * i]} | uint32_t{in[4 * i + 1]} << 8 | uint32_t{in[4 * i + 2]} << 16 |
               uint32_t{in[4 * i + 3]} << 24;
}

void CryptonStoreBlock(const CryptonWords a, uint8_t out[16])
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            out[4 * i + j] = CryptonByteOf(a[i], j);
}

void CryptonCrypt(const uint32_t (&keys)[kCryptonRounds + 1][4], const uint8_t in[16], uint8_t out[16])
{
    CryptonWords a;
    CryptonLoadBlock(in, a);
    for (int i = 0; i < 4; ++i)
        a[i] ^= keys[0][i];
    for (int r = 1; r < kCryptonRounds; ++r)
        CryptonRound(a, a, keys[r], r % 2 == 1 ? 0 : 2);
    CryptonLastRound(a, a, keys[kCryptonRounds]);
    CryptonStoreBlock(a, out);
    SecureWipe(a, sizeof(a));
}

} // namespace

bool CryptonSetKey(const uint8_t* key, size_t keyBits)
{
    CryptonSchedule& schedule = g_cryptonSchedule;
    SecureWipe(&schedule, sizeof(schedule));
    if (!key || keyBits < kCryptonMinKeyBits || keyBits > 8 * kCryptonMaxKeyBytes || keyBits % 8 != 0)
        return false;

    uint8_t padded[kCryptonMaxKeyBytes] = {};
    std::memcpy(padded, key, keyBits / 8);
    // The even key bytes make one half and the odd ones the other; each goes through a
    // round without a key (odd for the even bytes, even for the odd ones).
    CryptonWords u, v;
    for (int i = 0; i < 4; ++i)
    {
        const uint8_t* group = padded + 8 * i;
        u[i] = uint32_t{group[0]} | uint32_t{group[2]} << 8 | uint32_t{group[4]} << 16 | uint32_t{group[6]} << 24;
        v[i] = uint32_t{group[1]} | uint32_t{group[3]} << 8 | uint32_t{group[5]} << 16 | uint32_t{group[7]} << 24;
    }
    const CryptonWords none = {};
    CryptonRound(u, u, none, 0);
    CryptonRound(v, v, none, 2);
    const uint32_t uSum = u[0] ^ u[1] ^ u[2] ^ u[3];
    const uint32_t vSum = v[0] ^ v[1] ^ v[2] ^ v[3];
    CryptonWords even, odd;
    for (int i = 0; i < 4; ++i)
    {
        even[i] = u[i] ^ vSum;
        odd[i] = v[i] ^ uSum;
    }

    // Even round keys come from the even expanded key and odd ones from the odd, each
    // stepped on by rotations after it is used.
    uint32_t roundKeys[kCryptonRounds + 1][4];
    for (int r = 0; r <= kCryptonRounds; ++r)
    {
        CryptonWords& e = r % 2 == 0 ? even : odd;
        const uint32_t constant = kCryptonRoundConstantStart + static_cast<uint32_t>(r) * kCryptonRoundConstantStep;
        for (int i = 0; i < 4; ++i)
            roundKeys[r][i] = e[i] ^ constant ^ kCryptonWordConstant[i];
        const CryptonWords old = {e[0], e[1], e[2], e[3]};
        if (r % 2 == 0)
        {
            e[0] = std::rotl(old[1], 24);
            e[1] = std::rotl(old[2], 16);
            e[2] = CryptonByteRotl(old[3], 6);
            e[3] = CryptonByteRotl(old[0], 6);
        }
        else
        {
            e[0] = CryptonByteRotl(old[3], 2);
            e[1] = CryptonByteRotl(old[0], 2);
            e[2] = std::rotl(old[1], 8);
            e[3] = std::rotl(old[2], 16);
        }
    }

    // Encryption folds the output transformation into the last round key. Decryption runs
    // the same rounds with the keys in reverse order, each passed through the bit
    // permutation of the round that now uses it; its folded last key is round key 0.
    std::memcpy(schedule.encrypt, roundKeys, sizeof(roundKeys));
    CryptonPhi(roundKeys[kCryptonRounds], schedule.encrypt[kCryptonRounds], 2);
    CryptonPhi(roundKeys[kCryptonRounds], schedule.decrypt[0], 2);
    for (int r = 1; r < kCryptonRounds; ++r)
        CryptonPhi(roundKeys[kCryptonRounds - r], schedule.decrypt[r], r % 2 == 1 ? 0 : 2);
    std::memcpy(schedule.decrypt[kCryptonRounds], roundKeys[0], sizeof(roundKeys[0]));
    schedule.keyed = true;

    SecureWipe(padded, sizeof(padded));
    SecureWipe(u, sizeof(u));
    SecureWipe(v, sizeof(v));
    SecureWipe(even, sizeof(even));
    SecureWipe(odd, sizeof(odd));
    SecureWipe(roundKeys, sizeof(roundKeys));
    return true;
}

bool CryptonEncrypt(const uint8_t in[16], uint8_t out[16])
{
    if (!g_cryptonSchedule.keyed || !in || !out)
        return false;
    CryptonCrypt(g_cryptonSchedule.encrypt, in, out);
    return true;
}

bool CryptonDecrypt(const uint8_t in[16], uint8_t out[16])
{
    if (!g_cryptonSchedule.keyed || !in || !out)
        return false;
    CryptonCrypt(g_cryptonSchedule.decrypt, in, out);
    return true;
}
