#pragma once

#include <cstdint>

// FEAL-8 block cipher: 8-byte block, 8-byte key. Legacy: FEAL-8 is broken and kept only for
// data that already uses it; new code must not use it. The key schedule lives in the
// caller's state rather than in shared storage, so several keys and threads may coexist.
struct Feal8State
{
    uint16_t subkeys[16];
};

void Feal8SetKey(Feal8State& state, const uint8_t key[8]);
void Feal8Encrypt(const Feal8State& state, const uint8_t in[8], uint8_t out[8]);
void Feal8Decrypt(const Feal8State& state, const uint8_t in[8], uint8_t out[8]);
