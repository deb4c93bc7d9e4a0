#pragma once

#include <cstdint>

// Big-endian 32-bit words, the byte order of the block ciphers of this folder.
struct NByteOrder
{
    static uint32_t LoadBE32(const uint8_t* p)
    {
        return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
    }
    static void StoreBE32(uint32_t w, uint8_t* p)
    {
        p[0] = static_cast<uint8_t>(w >> 24);
        p[1] = static_cast<uint8_t>(w >> 16);
        p[2] = static_cast<uint8_t>(w >> 8);
        p[3] = static_cast<uint8_t>(w);
    }
};
