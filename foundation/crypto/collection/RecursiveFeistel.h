#pragma once

#include <cstddef>
#include <cstdint>

// The library's own block cipher: a Feistel network over blocks of 4 to 8 bytes whose
// round function splits its input in halves down to two bytes and passes each two-byte
// step through four byte permutations. The permutations are the identity shuffled by a
// generator seeded from the key. The state is the caller's, so keys and threads may
// coexist.
struct RecursiveFeistelState
{
    uint8_t permutation[4][256];
};

// Both return -1 for a null pointer or a block length outside 4 to 8, 0 otherwise.
int RecursiveFeistelSetKey(RecursiveFeistelState* state, const uint8_t* key, size_t keyLength);
int RecursiveFeistelEncrypt(const RecursiveFeistelState* state, uint8_t* block, size_t length);
int RecursiveFeistelDecrypt(const RecursiveFeistelState* state, uint8_t* block, size_t length);
