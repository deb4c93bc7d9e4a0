#include "foundation/crypto/CLoginCipherKey.h"

#include <cstring>
#include <mutex>

namespace
{

constexpr uint8_t kDefaultKey[16] = {0x5e, 0x7b, 0x1c, 0x94, 0xd2, 0x0f, 0x83, 0x6a,
                                     0x4c, 0x19, 0xe7, 0xb0, 0x5d, 0x38, 0xf2, 0xa6};
constexpr uint8_t kDefaultChain[16] = {0x91, 0xc4, 0xe8, 0x7a, 0x2b, 0x5f, 0x06, 0xd3,
                                       0xe8, 0xa7, 0x1c, 0x4b, 0x92, 0xf5, 0xd0, 0x6e};

std::mutex g_lock;
uint8_t g_key[16] = {0x5e, 0x7b, 0x1c, 0x94, 0xd2, 0x0f, 0x83, 0x6a,
                     0x4c, 0x19, 0xe7, 0xb0, 0x5d, 0x38, 0xf2, 0xa6};
uint8_t g_chain[16] = {0x91, 0xc4, 0xe8, 0x7a, 0x2b, 0x5f, 0x06, 0xd3,
                       0xe8, 0xa7, 0x1c, 0x4b, 0x92, 0xf5, 0xd0, 0x6e};

bool ParseHex(const std::string& text, uint8_t out[16])
{
    if (text.size() != 32)
        return false;
    for (size_t i = 0; i < 32; ++i)
    {
        char c = text[i];
        int v = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (v < 0)
            return false;
        if (i % 2 == 0)
            out[i / 2] = static_cast<uint8_t>(v << 4);
        else
            out[i / 2] = static_cast<uint8_t>(out[i / 2] | v);
    }
    return true;
}

} // namespace

void CLoginCipherKey::Get(uint8_t key[kSize], uint8_t chain[kSize])
{
    std::lock_guard<std::mutex> guard(g_lock);
    std::memcpy(key, g_key, kSize);
    std::memcpy(chain, g_chain, kSize);
}

void CLoginCipherKey::Set(const uint8_t key[kSize], const uint8_t chain[kSize])
{
    std::lock_guard<std::mutex> guard(g_lock);
    std::memcpy(g_key, key, kSize);
    std::memcpy(g_chain, chain, kSize);
}

bool CLoginCipherKey::SetFromHex(const std::string& keyHex, const std::string& chainHex)
{
    uint8_t key[16], chain[16];
    if (!ParseHex(keyHex, key) || !ParseHex(chainHex, chain))
        return false;
    Set(key, chain);
    return true;
}

void CLoginCipherKey::ResetToDefault()
{
    Set(kDefaultKey, kDefaultChain);
}
