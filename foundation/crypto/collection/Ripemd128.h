#pragma once

#include "foundation/crypto/NHashBlockBuffer.h"

#include <cstddef>
#include <cstdint>

// RIPEMD-128 over 64-byte blocks with a 16-byte digest. By default it starts from this
// library's own four chaining values, so its digests differ from the published ones;
// passing the published values (kPublishedIv) gives standard RIPEMD-128.
struct Ripemd128State
{
    uint32_t h[4];
    NHashBlockBuffer buffer;
};

extern const uint32_t kRipemd128OwnIv[4];
extern const uint32_t kRipemd128PublishedIv[4];

void Ripemd128Init(Ripemd128State& state, const uint32_t iv[4] = kRipemd128OwnIv);
void Ripemd128Compress(uint32_t h[4], const uint8_t block[64]);
void Ripemd128Update(Ripemd128State& state, const void* data, size_t size);
void Ripemd128Final(Ripemd128State& state, uint8_t digest[16]);
