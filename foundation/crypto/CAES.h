#pragma once

#include "foundation/crypto/NRijndaelBase.h"

// Rijndael that keys itself at construction from the login key material (CLoginCipherKey):
// the key of length L is the first L bytes of the 16-byte key followed by the 16-byte
// chain block; the chain block is the 16-byte chain block, followed by zeros for longer
// blocks. Bad lengths throw as SetKey does.
class CAES : public NRijndaelBase
{
public:
    CAES(int keyLength, int blockLength);
};

// One block of length 16, 24 or 32 (key and block alike) with a CAES built for the call.
// in and out may be the same buffer. Another length throws "Incorrect key length".
void EncryptBlockWithDefaultKey(const unsigned char* in, unsigned char* out, unsigned length);
void DecryptBlockWithDefaultKey(const unsigned char* in, unsigned char* out, unsigned length);
