#pragma once

#include <cstddef>
#include <cstdint>

// A block cipher with the structure of CAST-128 (RFC 2144): 8-byte block, key of up to 16
// bytes padded with zero bytes, 12 rounds for keys of up to 10 bytes and 16 otherwise. Its
// eight S-boxes are its own (the fifth and sixth are one table), so its output is not
// CAST-128's.
struct CastKey
{
    uint32_t km[16];
    uint8_t kr[16];
    int rounds;
};

void CastSetKey(CastKey& key, const uint8_t* userKey, size_t length);
void CastEncrypt(const CastKey& key, const uint8_t in[8], uint8_t out[8]);
void CastDecrypt(const CastKey& key, const uint8_t in[8], uint8_t out[8]);
