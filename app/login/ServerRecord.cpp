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

void ServerRecord::Write(uint8_t* p) const
{
    std::memset(p, 0, kSize);
    std::memcpy(p, ip, 4);
    p[4] = static_cast<uint8_t>(port);
    p[5] = static_cast<uint8_t>(static_cast<uint16_t>(port) >> 8);
    std::memcpy(p + 6, name, strnlen(name, 20));
    p[26] = static_cast<uint8_t>(state);
    p[27] = static_cast<uint8_t>(state >> 8);
    p[28] = static_cast<uint8_t>(property);
    p[29] = static_cast<uint8_t>(property >> 8);
    p[30] = static_cast<uint8_t>(isNew);
    p[31] = static_cast<uint8_t>(isNew >> 8);
    std::memcpy(p + 32, host, strnlen(host, 128));
}
