#pragma once

#include <cstdint>

// SAFER block cipher: 8-byte block, key of two 8-byte halves (the same half twice for the
// 64-bit forms), 1 to 13 rounds (more are cut to 13). strengthened selects the SK key
// schedule. The expanded key is the round count followed by the subkeys.
struct SaferKey
{
    static constexpr int kMaxRounds = 13;
    uint8_t bytes[1 + 8 * (1 + 2 * kMaxRounds)];
};

void SaferExpandKey(SaferKey& key, const uint8_t userKey1[8], const uint8_t userKey2[8], int rounds,
                    bool strengthened);
void SaferEncrypt(const SaferKey& key, const uint8_t in[8], uint8_t out[8]);
void SaferDecrypt(const SaferKey& key, const uint8_t in[8], uint8_t out[8]);
