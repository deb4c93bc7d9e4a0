#pragma once

#include <cstdint>

// The keyless block cipher of enciphered archive entries and legacy archive names.
// Its block transform is one DES round with an all-zero round key, which is its own
// inverse, so the same transform enciphers and deciphers.
//
// Only whole 8-byte blocks are transformed: a partial block at the end of the input is
// copied as it is, and nothing is read or written past the given length.
class CEntryCipher
{
public:
    static constexpr int kBlockSize = 8;
    // Blocks that always go through the transform, in both modes.
    static constexpr int kLeadingBlocks = 20;

    // Mixed mode: the first 20 blocks and every cycle-th block after them go through
    // the transform, every seventh of the other blocks is shuffled. The cycle comes
    // from the number of decimal digits of the entry's compressed size.
    // False (nothing written) when a pointer is null or the length is negative.
    static bool DecodeMixed(const uint8_t* src, int length, uint8_t* dst, int* outLength,
                            int digits);
    // The inverse of DecodeMixed. *outLength is the length rounded up to whole blocks and
    // dst must hold that many bytes; a partial last block is padded with zeros first.
    static bool EncodeMixed(const uint8_t* src, int length, uint8_t* dst, int* outLength,
                            int digits);

    // Header mode: the first 20 blocks go through the transform, the rest is copied.
    // Its own inverse.
    static bool DecodeHeader(const uint8_t* src, int length, uint8_t* dst, int* outLength);

    static void TransformBlock(const uint8_t in[8], uint8_t out[8]);

    // Number of decimal digits of a size; 1 for 0.
    static int DigitCount(uint32_t value);

private:
    static bool RunMixed(const uint8_t* src, int length, uint8_t* dst, int digits, bool encode);
};
