#pragma once

#include <cstddef>
#include <cstdint>

// CRYPTON 1.0 block cipher (Lim): 16-byte block as a 4 x 4 byte array, twelve rounds of byte
// substitution by four S-boxes, a bit permutation under four masks, a transposition and a
// round-key addition, then the output transformation. Keys of up to 256 bits, padded with
// zero bytes (a null key is all zero bytes; bytes past 32 are ignored). The round keys live in the caller's state, so several keys and threads may
// coexist.
struct CryptonKey
{
    static constexpr int kRounds = 12;
    uint32_t roundKeys[kRounds + 1][4];
};

void CryptonSetKey(CryptonKey& key, const uint8_t* userKey, size_t keyLength);
void CryptonEncrypt(const CryptonKey& key, const uint8_t in[16], uint8_t out[16]);
void CryptonDecrypt(const CryptonKey& key, const uint8_t in[16], uint8_t out[16]);
