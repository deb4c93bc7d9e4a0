#include "foundation/file/CEntryCipher.h"

#include "foundation/file/DPakFormat.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace
{

// Bit tables of the Data Encryption Standard. Bit 1 is the most significant bit of
// the first byte of a block.
constexpr uint8_t kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

constexpr uint8_t kFinalPermutation[64] = {
    40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
    38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
    36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
    34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};

constexpr uint8_t kExpansion[48] = {
    32, 1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9,  10, 11,
    12, 13, 12, 13, 14, 15, 16, 17, 16, 17, 18, 19, 20, 21, 20, 21,
    22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32, 1};

constexpr uint8_t kRoundPermutation[32] = {
    16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

constexpr uint8_t kSBoxes[8][4][16] = {
    {{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7},
     {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
     {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0},
     {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
    {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10},
     {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
     {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15},
     {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
    {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8},
     {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
     {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7},
     {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
    {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15},
     {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
     {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4},
     {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
    {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9},
     {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
     {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14},
     {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
    {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11},
     {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
     {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6},
     {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
    {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1},
     {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
     {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2},
     {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
    {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7},
     {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
     {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8},
     {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}}};

// The bit permutations expanded into per-byte lookup tables once, so one block costs
// a few dozen table reads instead of a bit-by-bit walk.
struct Tables
{
    uint64_t initial[8][256];
    uint64_t final[8][256];
    uint64_t expansion[4][256]; // 48-bit result, right-aligned
    uint32_t sp[8][64];         // S-box j followed by the round permutation
    uint8_t substitution[256];

    Tables()
    {
        BuildPermutation(initial, kInitialPermutation);
        BuildPermutation(final, kFinalPermutation);
        BuildPermutation(expansion, kExpansion);
        for (int box = 0; box < 8; ++box)
        {
            for (int group = 0; group < 64; ++group)
            {
                const int row = ((group >> 4) & 2) | (group & 1);
                const int column = (group >> 1) & 15;
                const uint32_t nibble = kSBoxes[box][row][column];
                // The S-box output sits at bits 4*box+1 .. 4*box+4 before P.
                const uint32_t beforeP = nibble << (28 - 4 * box);
                uint32_t out = 0;
                for (int i = 0; i < 32; ++i)
                {
                    if ((beforeP >> (32 - kRoundPermutation[i])) & 1)
                        out |= uint32_t{1} << (31 - i);
                }
                sp[box][group] = out;
            }
        }
        for (int i = 0; i < 256; ++i)
            substitution[i] = static_cast<uint8_t>(i);
        for (const auto& [a, b] : dpak::kShuffleSwapPairs)
        {
            substitution[a] = b;
            substitution[b] = a;
        }
    }

    // A bit selection of Bits output bits from Bytes input bytes, as one table per input
    // byte: output bit i (counted from the most significant of Bits) is input bit order[i].
    template <size_t Bytes, size_t Bits>
    static void BuildPermutation(uint64_t (&table)[Bytes][256], const uint8_t (&order)[Bits])
    {
        for (size_t byte = 0; byte < Bytes; ++byte)
        {
            for (unsigned value = 0; value < 256; ++value)
            {
                uint64_t out = 0;
                for (size_t i = 0; i < Bits; ++i)
                {
                    const unsigned src = order[i] - 1u;
                    if (src / 8 == byte && (value >> (7 - src % 8)) & 1)
                        out |= uint64_t{1} << (Bits - 1 - i);
                }
                table[byte][value] = out;
            }
        }
    }
};

const Tables& GetTables()
{
    static const Tables tables;
    return tables;
}

// Applies a table of BuildPermutation to the low Bytes bytes of block.
template <size_t Bytes>
uint64_t Permute(const uint64_t (&table)[Bytes][256], uint64_t block)
{
    uint64_t out = 0;
    for (size_t byte = 0; byte < Bytes; ++byte)
        out |= table[byte][(block >> (8 * (Bytes - 1 - byte))) & 0xFF];
    return out;
}

uint64_t TransformValue(const Tables& t, uint64_t block)
{
    const uint64_t permuted = Permute(t.initial, block);
    const uint32_t left = static_cast<uint32_t>(permuted >> 32);
    const uint32_t right = static_cast<uint32_t>(permuted);
    const uint64_t expanded = Permute(t.expansion, right);
    uint32_t f = 0;
    for (int box = 0; box < 8; ++box)
        f |= t.sp[box][(expanded >> (42 - 6 * box)) & 0x3F];
    return Permute(t.final, (uint64_t{left ^ f} << 32) | right);
}

uint64_t Load(const uint8_t* p)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | p[i];
    return v;
}

void Store(uint64_t v, uint8_t* p)
{
    for (int i = 7; i >= 0; --i)
    {
        p[i] = static_cast<uint8_t>(v);
        v >>= 8;
    }
}

void TransformAt(const Tables& t, const uint8_t* src, uint8_t* dst)
{
    Store(TransformValue(t, Load(src)), dst);
}

// The cycle of the mixed mode for a digit count.
int CycleForDigits(int digits)
{
    if (digits < 3)
        return 1;
    if (digits <= 4)
        return digits + 1;
    if (digits <= 6)
        return digits + 9;
    return digits + 15;
}

} // namespace

void CEntryCipher::TransformBlock(const uint8_t in[8], uint8_t out[8])
{
    TransformAt(GetTables(), in, out);
}

int CEntryCipher::DigitCount(uint32_t value)
{
    int digits = 1;
    while (value >= 10)
    {
        value /= 10;
        ++digits;
    }
    return digits;
}

bool CEntryCipher::RunMixed(const uint8_t* src, int length, uint8_t* dst, int digits,
                            bool encode)
{
    const Tables& t = GetTables();
    const int cycle = CycleForDigits(digits);
    const int blocks = length / kBlockSize;
    int plainCount = 0;
    for (int i = 0; i < blocks; ++i)
    {
        const uint8_t* in = src + i * kBlockSize;
        uint8_t* out = dst + i * kBlockSize;
        if (i < kLeadingBlocks || i % cycle == 0)
        {
            TransformAt(t, in, out);
        }
        else if (plainCount != 7)
        {
            std::memcpy(out, in, kBlockSize);
            ++plainCount;
        }
        else
        {
            for (int k = 0; k < 7; ++k)
            {
                if (encode)
                    out[dpak::kShufflePermutation[k]] = in[k];
                else
                    out[k] = in[dpak::kShufflePermutation[k]];
            }
            out[7] = t.substitution[in[7]];
            plainCount = 1;
        }
    }
    const int tail = length - blocks * kBlockSize;
    if (tail > 0)
        std::memcpy(dst + blocks * kBlockSize, src + blocks * kBlockSize, tail);
    return true;
}

bool CEntryCipher::DecodeMixed(const uint8_t* src, int length, uint8_t* dst, int* outLength,
                               int digits)
{
    if (!src || !dst || !outLength || length < 0)
        return false;
    *outLength = length;
    return RunMixed(src, length, dst, digits, false);
}

bool CEntryCipher::EncodeMixed(const uint8_t* src, int length, uint8_t* dst, int* outLength,
                               int digits)
{
    if (!src || !dst || !outLength || length < 0 || length > 0x7FFFFFF0)
        return false;
    const int rounded = (length + kBlockSize - 1) / kBlockSize * kBlockSize;
    *outLength = rounded;
    if (rounded == length)
        return RunMixed(src, length, dst, digits, true);
    // The last block is enciphered from a zero-padded copy, never read past src.
    std::vector<uint8_t> padded(rounded, 0);
    std::memcpy(padded.data(), src, length);
    return RunMixed(padded.data(), rounded, dst, digits, true);
}

bool CEntryCipher::DecodeHeader(const uint8_t* src, int length, uint8_t* dst, int* outLength)
{
    if (!src || !dst || !outLength || length < 0)
        return false;
    *outLength = length;
    std::memcpy(dst, src, length);
    const Tables& t = GetTables();
    const int blocks = std::min(length / kBlockSize, kLeadingBlocks);
    for (int i = 0; i < blocks; ++i)
        TransformAt(t, src + i * kBlockSize, dst + i * kBlockSize);
    return true;
}
