#pragma once

#include <cstddef>
#include <cstdint>

// RC4 stream cipher. Legacy: RC4 is broken and kept only for data that already uses it;
// new code must not use it.
struct Rc4State
{
    uint8_t s[256];
    uint8_t i;
    uint8_t j;
};

void Rc4SetKey(Rc4State& state, const uint8_t* key, size_t keyLength);
// XORs the key stream into data; encrypting and decrypting are the same operation.
void Rc4Crypt(Rc4State& state, const uint8_t* in, uint8_t* out, size_t length);
