#pragma once

#include "foundation/crypto/NHashBlockBuffer.h"

#include <cstddef>
#include <cstdint>

// A hash with the structure of Tiger (three passes of eight rounds over 64-byte blocks,
// padding byte 0x01, 24-byte digest) and S-boxes of its own, so its digests are not
// Tiger's.
struct TigerHashState
{
    uint64_t abc[3];
    NHashBlockBuffer buffer;
};

void TigerHashInit(TigerHashState& state);
void TigerHashCompress(uint64_t abc[3], const uint8_t block[64]);
void TigerHashUpdate(TigerHashState& state, const void* data, size_t size);
void TigerHashFinal(TigerHashState& state, uint8_t digest[24]);
