#include "app/login/ServerRecord.h"

#include "foundation/file/CByteReader.h"

#include <cstring>

void ServerRecord::Read(const uint8_t* p)
{
    const CByteReader in(p, kSize);
    std::memcpy(ip, p, 4);
    in.I16At(4, port);
    std::memset(name, 0, sizeof name);
    std::memcpy(name, p + 6, 20);
    in.U16At(26, state);
    in.U16At(28, property);
    in.U16At(30, isNew);
    std::memset(host, 0, sizeof host);
    std::memcpy(host, p + 32, 128);
}
