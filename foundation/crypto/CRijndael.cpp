#include "foundation/crypto/CRijndael.h"

#include "foundation/crypto/CLoginCipherKey.h"

#include <cstring>

namespace
{

// Keys a cipher with the login material doubled to 32 bytes.
void KeyForLogin(CRijndael& cipher, int length)
{
    uint8_t key[16], chain[16];
    CLoginCipherKey::Get(key, chain);
    char keyArray[32], chainArray[32];
    std::memcpy(keyArray, key, 16);
    std::memcpy(keyArray + 16, key, 16);
    std::memcpy(chainArray, chain, 16);
    std::memcpy(chainArray + 16, chain, 16);
    cipher.SetKey(keyArray, chainArray, length, length);
    std::memset(keyArray, 0, sizeof(keyArray));
    std::memset(key, 0, sizeof(key));
}

void LoginBlock(const unsigned char* in, unsigned char* out, int length, bool encrypt)
{
    CRijndael cipher;
    KeyForLogin(cipher, length);
    if (encrypt)
        cipher.EncryptBlock(reinterpret_cast<const char*>(in), reinterpret_cast<char*>(out));
    else
        cipher.DecryptBlock(reinterpret_cast<const char*>(in), reinterpret_cast<char*>(out));
}

} // namespace

void EncryptLoginBlock24(const unsigned char* in, unsigned char* out)
{
    LoginBlock(in, out, 24, true);
}

void EncryptLoginBlock32(const unsigned char* in, unsigned char* out)
{
    LoginBlock(in, out, 32, true);
}

void DecryptLoginBlock24(const unsigned char* in, unsigned char* out)
{
    LoginBlock(in, out, 24, false);
}

void DecryptLoginBlock32(const unsigned char* in, unsigned char* out)
{
    LoginBlock(in, out, 32, false);
}
