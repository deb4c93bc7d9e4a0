#pragma once

#include "foundation/file/CByteReader.h"

#include <cstdint>

// One character server of an accepted login: 160 bytes on the wire.
struct ServerRecord
{
    static constexpr int kSize = 160;

    uint8_t ip[4] = {};
    int16_t port = 0;
    char name[21] = {};
    uint16_t state = 0;
    uint16_t property = 0;
    uint16_t isNew = 0;
    char host[129] = {};

    // The name and host texts are read within their fields and always terminated.
    void Read(const uint8_t* p);
    uint32_t Address() const
    {
        uint32_t address = 0;
        CByteReader(ip, sizeof ip).U32At(0, address);
        return address;
    }
};
