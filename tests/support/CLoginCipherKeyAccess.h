#pragma once

#include "foundation/crypto/CLoginCipherKey.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <cstring>

template <> struct TestAccess<CLoginCipherKey>
{
    // Whether the key and chain block in use are the default ones; they stay in use.
    static bool IsDefault()
    {
        uint8_t key[CLoginCipherKey::kSize], chain[CLoginCipherKey::kSize];
        uint8_t defaultKey[CLoginCipherKey::kSize], defaultChain[CLoginCipherKey::kSize];
        CLoginCipherKey::Get(key, chain);
        CLoginCipherKey::ResetToDefault();
        CLoginCipherKey::Get(defaultKey, defaultChain);
        CLoginCipherKey::Set(key, chain);
        return std::memcmp(key, defaultKey, sizeof(key)) == 0 &&
               std::memcmp(chain, defaultChain, sizeof(chain)) == 0;
    }
};
