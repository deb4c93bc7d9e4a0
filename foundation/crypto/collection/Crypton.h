#pragma once

#include <cstddef>
#include <cstdint>

// CRYPTON 1.0 block cipher (Lim): 16-byte block, 12 rounds of byte substitution through
// four S-boxes, a bit-pair permutation within each column, a transposition and a round key.
//
// Keys of 128, 192 and 256 bits; the schedule works on 32 key bytes and pads shorter keys
// with zero bytes, so any whole number of bytes from 9 to 32 is taken the same way. Keys of
// 64 bits or less, past 256 bits or not a whole number of bytes are refused rather than
// padded or cut: a padded key of 64 bits or less would give a cipher no stronger than that
// short key while it looks like a 128-bit one.
//
// The key schedule lives in static storage: one key and one thread at a time.

// Sets the key (keyBits long). False when the length is refused; the schedule is then
// wiped and encryption refuses until a key is set.
bool CryptonSetKey(const uint8_t* key, size_t keyBits);
// One block under the key set last. False, and out left alone, without a key.
bool CryptonEncrypt(const uint8_t in[16], uint8_t out[16]);
bool CryptonDecrypt(const uint8_t in[16], uint8_t out[16]);
