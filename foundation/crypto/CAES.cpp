#include "foundation/crypto/CAES.h"

#include "foundation/crypto/CLoginCipherKey.h"

#include <cstring>
#include <stdexcept>

CAES::CAES(int keyLength, int blockLength)
{
    if (keyLength != 16 && keyLength != 24 && keyLength != 32)
        throw std::runtime_error("Incorrect key length");
    uint8_t key[16], chain[16];
    CLoginCipherKey::Get(key, chain);
    char material[32];
    std::memcpy(material, key, 16);
    std::memcpy(material + 16, chain, 16);
    char chainBlock[32] = {};
    std::memcpy(chainBlock, chain, 16);
    SetKey(material, chainBlock, keyLength, blockLength);
    std::memset(material, 0, sizeof(material));
    std::memset(key, 0, sizeof(key));
}

namespace
{

void DefaultKeyBlock(const unsigned char* in, unsigned char* out, unsigned length, bool encrypt)
{
    if (length != 16 && length != 24 && length != 32)
        throw std::runtime_error("Incorrect key length");
    CAES cipher(static_cast<int>(length), static_cast<int>(length));
    char scratch[128] = {};
    if (encrypt)
        cipher.EncryptBlock(reinterpret_cast<const char*>(in), scratch);
    else
        cipher.DecryptBlock(reinterpret_cast<const char*>(in), scratch);
    std::memcpy(out, scratch, length);
}

} // namespace

void EncryptBlockWithDefaultKey(const unsigned char* in, unsigned char* out, unsigned length)
{
    DefaultKeyBlock(in, out, length, true);
}

void DecryptBlockWithDefaultKey(const unsigned char* in, unsigned char* out, unsigned length)
{
    DefaultKeyBlock(in, out, length, false);
}
