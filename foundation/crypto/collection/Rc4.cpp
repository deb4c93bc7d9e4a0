#include "foundation/crypto/collection/Rc4.h"

#include <utility>

void Rc4SetKey(Rc4State& state, const uint8_t* key, size_t keyLength)
{
    for (int k = 0; k < 256; ++k)
        state.s[k] = static_cast<uint8_t>(k);
    state.i = 0;
    state.j = 0;
    if (!key || keyLength == 0)
        return;
    uint8_t j = 0;
    for (size_t k = 0; k < 256; ++k)
    {
        j = static_cast<uint8_t>(j + state.s[k] + key[k % keyLength]);
        std::swap(state.s[k], state.s[j]);
    }
}

void Rc4Crypt(Rc4State& state, const uint8_t* in, uint8_t* out, size_t length)
{
    for (size_t k = 0; k < length; ++k)
    {
        state.i = static_cast<uint8_t>(state.i + 1);
        state.j = static_cast<uint8_t>(state.j + state.s[state.i]);
        std::swap(state.s[state.i], state.s[state.j]);
        out[k] = in[k] ^ state.s[static_cast<uint8_t>(state.s[state.i] + state.s[state.j])];
    }
}
