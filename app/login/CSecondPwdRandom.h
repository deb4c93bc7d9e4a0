#pragma once

#include <array>
#include <cstdint>

// The second-password keypad's generator: state = state x multiplier + addend (mod 2^32),
// each step answering the new state. The two constants are shared with the account's
// server; the keypad's order of digits follows from them and the server's seed, so the
// digit a slot carries is known to both sides. This hides the code from a reader of the
// packets who lacks the constants: it is obfuscation the protocol fixes, not encryption.
class CSecondPwdRandom
{
public:
    CSecondPwdRandom(uint32_t seed, uint32_t multiplier, uint32_t addend)
        : m_state(seed), m_multiplier(multiplier), m_addend(addend)
    {
    }
    uint32_t Next()
    {
        m_state = m_state * m_multiplier + m_addend;
        return m_state;
    }

    // 0..9 shuffled: for k = 1..9 slot k changes places with slot (next value mod k + 1).
    static std::array<uint8_t, 10> ShuffleDigits(uint32_t seed, uint32_t multiplier, uint32_t addend);

private:
    uint32_t m_state;
    uint32_t m_multiplier;
    uint32_t m_addend;
};
