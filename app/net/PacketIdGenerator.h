#pragma once

#include <cstdint>

// The values a reset loads into the packet-id sequence. Client and servers share them:
// a server applies the same sequence to read the ids the client sends.
constexpr uint32_t kPacketIdSeedState = 0x2A6D365Au;
constexpr uint32_t kPacketIdSeedMultiplier = 0x41C64E6Du;
constexpr uint32_t kPacketIdSeedIncrement = 0x00003039u;

// The sequence every sent packet id is XORed with. A linear congruential generator; each
// value is 15 bits from the upper half of the state, so the top bit of an id never changes.
struct PacketIdGenerator
{
    uint8_t ok = 0;
    uint32_t state = 0;
    uint32_t multiplier = 0;
    uint32_t increment = 0;

    // Kind 0 advances and returns the next value; any other kind resets and returns 0.
    int Step(int kind);
};

extern PacketIdGenerator* g_packetIdGenerator;
