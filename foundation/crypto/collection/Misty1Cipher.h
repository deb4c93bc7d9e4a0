#pragma once

#include <cstdint>

// A block cipher with the structure of MISTY1 (RFC 2994): 8-byte block, 16-byte key, eight
// rounds with FL layers, and 7-bit and 9-bit substitution tables of its own, so its output
// is not MISTY1's.
struct Misty1Key
{
    uint16_t ek[16]; // the key words, then their FI images
};

void Misty1SetKey(Misty1Key& key, const uint8_t userKey[16]);
void Misty1Encrypt(const Misty1Key& key, const uint8_t in[8], uint8_t out[8]);
void Misty1Decrypt(const Misty1Key& key, const uint8_t in[8], uint8_t out[8]);
