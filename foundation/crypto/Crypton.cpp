#include "foundation/crypto/Crypton.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace
{

// The 4-bit permutations the 8-bit S-box is made of.
constexpr uint8_t kCryptonP0[16] = {15, 14, 10, 1, 11, 5, 8, 13, 9, 3, 2, 7, 0, 6, 4, 12};
constexpr uint8_t kCryptonP1[16] = {11, 10, 13, 7, 8, 14, 0, 5, 15, 6, 3, 4, 1, 9, 2, 12};

// Byte j of mask k keeps every bit pair but pair (j + k) mod 4.
constexpr uint32_t kCryptonMasks[4] = {0x3fcff3fc, 0xfc3fcff3, 0xf3fc3fcf, 0xcff3fc3f};

// The round constants of the key schedule: the golden-ratio word doubled round by round.
constexpr uint32_t kCryptonGolden = 0x9e3779b9;

struct CryptonBoxes
{
    // box[0] and box[1] are the S-box rotated left by 1 and 3; box[2] and box[3] their
    // inverses, so the even rounds' substitution undoes the odd rounds'.
    uint8_t box[4][256];
    CryptonBoxes()
    {
        uint8_t p0Inverse[16], p1Inverse[16];
        for (uint8_t i = 0; i < 16; ++i)
        {
            p0Inverse[kCryptonP0[i]] = i;
            p1Inverse[kCryptonP1[i]] = i;
        }
        uint8_t s[256];
        for (int x = 0; x < 256; ++x)
        {
            const int high = kCryptonP0[x >> 4];
            const int low = kCryptonP1[x & 15];
            // The two halves trade their odd and even bits between the permutation layers.
            const int mixedHigh = (high & 0xA) | (low & 0x5);
            const int mixedLow = (low & 0xA) | (high & 0x5);
            s[x] = static_cast<uint8_t>((p1Inverse[mixedHigh] << 4) | p0Inverse[mixedLow]);
        }
        for (int x = 0; x < 256; ++x)
        {
            const auto y = static_cast<uint8_t>(x);
            box[0][x] = std::rotl(s[x], 1);
            box[1][x] = std::rotl(s[x], 3);
            box[2][box[0][x]] = y;
            box[3][box[1][x]] = y;
        }
    }
};

const CryptonBoxes& CryptonTables()
{
    static const CryptonBoxes boxes;
    return boxes;
}

using CryptonBlock = uint32_t[4];

// Byte j of row i goes through box (i + j + shift) mod 4: shift 0 in odd rounds, 2 in even.
void CryptonGamma(CryptonBlock a, int shift)
{
    const CryptonBoxes& boxes = CryptonTables();
    for (int i = 0; i < 4; ++i)
    {
        uint32_t row = 0;
        for (int j = 0; j < 4; ++j)
        {
            const auto byte = static_cast<uint8_t>(a[i] >> (8 * j));
            row |= uint32_t{boxes.box[(i + j + shift) & 3][byte]} << (8 * j);
        }
        a[i] = row;
    }
}

// Row i takes each row j under mask (i + j + shift) mod 4; an involution.
void CryptonPi(CryptonBlock a, int shift)
{
    uint32_t b[4];
    for (int i = 0; i < 4; ++i)
    {
        b[i] = 0;
        for (int j = 0; j < 4; ++j)
            b[i] ^= a[j] & kCryptonMasks[(i + j + shift) & 3];
    }
    std::copy(b, b + 4, a);
}

// Byte j of row i trades places with byte i of row j.
void CryptonTau(CryptonBlock a)
{
    uint32_t b[4] = {};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            b[j] |= ((a[i] >> (8 * j)) & 0xFF) << (8 * i);
    std::copy(b, b + 4, a);
}

void CryptonSigma(CryptonBlock a, const uint32_t* k)
{
    for (int i = 0; i < 4; ++i)
        a[i] ^= k[i];
}

// Rounds 1, 3, ... are odd (shift 0), rounds 2, 4, ... even (shift 2).
int CryptonShift(int round)
{
    return (round & 1) ? 0 : 2;
}

void CryptonLoad(const uint8_t* in, CryptonBlock a)
{
    for (int i = 0; i < 4; ++i)
        a[i] = uint32_t{in[4 * i]} | uint32_t{in[4 * i + 1]} << 8 | uint32_t{in[4 * i + 2]} << 16 |
               uint32_t{in[4 * i + 3]} << 24;
}

void CryptonStore(const CryptonBlock a, uint8_t* out)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            out[4 * i + j] = static_cast<uint8_t>(a[i] >> (8 * j));
}

// The output transformation: transposition, even bit permutation, transposition.
void CryptonOutput(CryptonBlock a)
{
    CryptonTau(a);
    CryptonPi(a, 2);
    CryptonTau(a);
}

} // namespace

void CryptonSetKey(CryptonKey& key, const uint8_t* userKey, size_t keyLength)
{
    uint8_t bytes[32] = {};
    if (userKey && keyLength > 0)
        std::memcpy(bytes, userKey, std::min<size_t>(keyLength, sizeof(bytes)));
    uint32_t words[8];
    CryptonLoad(bytes, words);
    CryptonLoad(bytes + 16, words + 4);
    // The even and odd key words each go through one unkeyed round of their parity.
    uint32_t even[4] = {words[0], words[2], words[4], words[6]};
    uint32_t odd[4] = {words[1], words[3], words[5], words[7]};
    CryptonGamma(even, 0);
    CryptonPi(even, 0);
    CryptonTau(even);
    CryptonGamma(odd, 2);
    CryptonPi(odd, 2);
    CryptonTau(odd);
    const uint32_t evenSum = even[0] ^ even[1] ^ even[2] ^ even[3];
    const uint32_t oddSum = odd[0] ^ odd[1] ^ odd[2] ^ odd[3];
    for (int i = 0; i < 4; ++i)
    {
        even[i] ^= oddSum;
        odd[i] ^= evenSum;
    }
    // Each round key takes its parity's expanded words with that round's constant, and the
    // words turn by a byte before their next use.
    uint32_t constant = kCryptonGolden;
    for (int round = 0; round <= CryptonKey::kRounds; ++round)
    {
        uint32_t* source = (round & 1) ? odd : even;
        for (int i = 0; i < 4; ++i)
            key.roundKeys[round][i] = source[i] ^ std::rotl(constant, 8 * i);
        for (int i = 0; i < 4; ++i)
            source[i] = std::rotl(source[i], (i & 1) ? 24 : 8);
        std::rotate(source, source + 1, source + 4);
        constant = std::rotl(constant, 1) + kCryptonGolden;
    }
}

void CryptonEncrypt(const CryptonKey& key, const uint8_t in[16], uint8_t out[16])
{
    uint32_t a[4];
    CryptonLoad(in, a);
    CryptonSigma(a, key.roundKeys[0]);
    for (int round = 1; round <= CryptonKey::kRounds; ++round)
    {
        CryptonGamma(a, CryptonShift(round));
        CryptonPi(a, CryptonShift(round));
        CryptonTau(a);
        CryptonSigma(a, key.roundKeys[round]);
    }
    CryptonOutput(a);
    CryptonStore(a, out);
}

void CryptonDecrypt(const CryptonKey& key, const uint8_t in[16], uint8_t out[16])
{
    uint32_t a[4];
    CryptonLoad(in, a);
    // Every step is its own inverse but the substitution, whose inverse is the other
    // parity's.
    CryptonOutput(a);
    for (int round = CryptonKey::kRounds; round >= 1; --round)
    {
        CryptonSigma(a, key.roundKeys[round]);
        CryptonTau(a);
        CryptonPi(a, CryptonShift(round));
        CryptonGamma(a, CryptonShift(round) ^ 2);
    }
    CryptonSigma(a, key.roundKeys[0]);
    CryptonStore(a, out);
}
