#pragma once

#include <cstdint>

// MacGuffin block cipher (Blaze and Schneier): 8-byte block as four 16-bit words, 16-byte
// key, 32 rounds of an unbalanced Feistel network in which the right three words, mixed with
// three subkeys, feed eight S-boxes (the DES boxes cut to their two outer output bits) whose
// sixteen output bits change the left word. Each 8-byte key half is taken as text, so the
// bytes after a zero byte within a half count as 0. The subkeys live in the caller's state,
// so several keys and threads may coexist.
struct MacGuffinKey
{
    static constexpr int kRounds = 32;
    uint16_t subkeys[3 * kRounds];
};

void MacGuffinSetKey(MacGuffinKey& key, const uint8_t userKey[16]);
void MacGuffinEncrypt(const MacGuffinKey& key, const uint8_t in[8], uint8_t out[8]);
void MacGuffinDecrypt(const MacGuffinKey& key, const uint8_t in[8], uint8_t out[8]);
