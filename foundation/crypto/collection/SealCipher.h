#pragma once

#include <cstddef>
#include <cstdint>

// A stream cipher with the structure of SEAL: tables made from a 20-byte key by a
// SHA-1-style compression function (with round constants of its own, so the stream is not
// SEAL's), and 1,024 keystream words per 32-bit counter value. Past the last word of a
// counter value the counter moves on by one.
struct SealState
{
    uint32_t t[512];
    uint32_t s[256];
    uint32_t r[16];
    uint32_t counter;
    uint32_t stream[1024];
    size_t position; // bytes of stream already used
};

void SealSetKey(SealState& state, const uint8_t key[20]);
// Starts the keystream of counter value n at its first byte.
void SealSetCounter(SealState& state, uint32_t n);
// XORs keystream into data (words taken as little-endian bytes); encrypting and
// decrypting are the same operation.
void SealCrypt(SealState& state, const uint8_t* in, uint8_t* out, size_t length);
