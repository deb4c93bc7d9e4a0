#pragma once

#include "foundation/crypto/NRijndaelBase.h"

// Rijndael keyed by its caller: un-keyed until the first successful SetKey, and every
// block operation before that throws "Object not Initialized".
class CRijndael : public NRijndaelBase
{
public:
    CRijndael() = default;
};

// One block of login data under the login key material (CLoginCipherKey): the 16-byte key
// written twice and the chain block written twice, of which a 24-byte use takes the first
// 24 bytes. in and out hold one block of 24 or 32 bytes.
void EncryptLoginBlock24(const unsigned char* in, unsigned char* out);
void EncryptLoginBlock32(const unsigned char* in, unsigned char* out);
void DecryptLoginBlock24(const unsigned char* in, unsigned char* out);
void DecryptLoginBlock32(const unsigned char* in, unsigned char* out);
