#pragma once

#include <array>
#include <cstdint>
#include <utility>

// Fixed values of the packed-archive format, kept in one place so that the reader,
// the updater, the entry cipher and the test fixture writers agree on them.
namespace dpak
{

// "Zurozu ri Raved" and its terminating zero: the first 16 bytes of every archive.
inline constexpr std::array<uint8_t, 16> kMagic = {'Z', 'u', 'r', 'o', 'z', 'u', ' ', 'r',
                                                   'i', ' ', 'R', 'a', 'v', 'e', 'd', 0};

inline constexpr uint32_t kHeaderSize = 46;
inline constexpr uint32_t kTableOffsetPos = 30; // table position - kHeaderSize
inline constexpr uint32_t kCountSeedPos = 34;
inline constexpr uint32_t kCountPos = 38; // entry count + seed + kCountBias
inline constexpr uint32_t kVersionPos = 42;
inline constexpr uint32_t kCountBias = 7;

inline constexpr uint32_t kVersionCurrent = 0x200;
inline constexpr uint32_t kVersionLegacyFirst = 0x100;
inline constexpr uint32_t kVersionLegacyLast = 0x103;

// Longest entry name, without its terminating zero.
inline constexpr uint32_t kMaxNameLength = 251;

// Entry flags.
inline constexpr uint8_t kFlagCompressed = 1;
inline constexpr uint8_t kFlagMixedCipher = 2;
inline constexpr uint8_t kFlagHeaderCipher = 4;

// Bytes after the name of a current-version table entry: compressed, aligned and real
// size, flags, offset.
inline constexpr uint32_t kEntryFieldsSize = 17;

// Legacy tables store the compressed size as (compressed + real + key1) and the aligned
// size as (aligned + key2), both modulo 2^32.
inline constexpr uint32_t kLegacyCompressedSizeKey = 0x0000A3B7;
inline constexpr uint32_t kLegacyAlignedSizeKey = 0x00003C19;
// Bytes that precede the enciphered name in a 0x101..0x103 name field, and the unused
// bytes that follow it.
inline constexpr uint32_t kLegacyNamePrefix = 2;
inline constexpr uint32_t kLegacyNameSuffix = 4;

// The entry cipher's shuffle of a plain block: decoding takes output byte i from input
// byte kShufflePermutation[i] for the first seven bytes; the last byte goes through the
// pair substitution below (its own inverse).
inline constexpr std::array<uint8_t, 7> kShufflePermutation = {3, 6, 0, 4, 1, 5, 2};
inline constexpr std::array<std::pair<uint8_t, uint8_t>, 8> kShuffleSwapPairs = {{
    {0x00, 0x2B},
    {0x01, 0x68},
    {0x48, 0x77},
    {0x60, 0xFF},
    {0x6C, 0x80},
    {0xB9, 0xC0},
    {0xEB, 0xFE},
    {0x13, 0x5A},
}};

// zlib never expands by more than this ratio; a size claim beyond it is not a real
// stream and is refused before anything is allocated for it.
inline constexpr uint64_t kMaxInflateRatio = 1032;
inline constexpr uint64_t kInflateSlack = 64;

inline constexpr bool PlausibleInflatedSize(uint64_t packed, uint64_t real)
{
    return real <= packed * kMaxInflateRatio + kInflateSlack;
}

} // namespace dpak
