#pragma once

#include <cstdint>
#include <string>

// The key material that login data is enciphered with: a 16-byte key and a 16-byte chain
// block. It is a setting: the configuration may replace it (hexadecimal text), and its
// default is the value the servers expect. Since any copy of the program holds it, it only
// obscures the password field; the transport must protect the data. Never log it.
class CLoginCipherKey
{
public:
    static constexpr size_t kSize = 16;

    // Copies of the current key and chain block.
    static void Get(uint8_t key[kSize], uint8_t chain[kSize]);
    static void Set(const uint8_t key[kSize], const uint8_t chain[kSize]);
    // 32 hexadecimal digits each; false (and nothing changed) for any other text.
    static bool SetFromHex(const std::string& keyHex, const std::string& chainHex);
    static void ResetToDefault();
};
