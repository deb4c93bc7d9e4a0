#include "app/net/PacketIdGenerator.h"

PacketIdGenerator* g_packetIdGenerator = nullptr;

int PacketIdGenerator::Step(int kind)
{
    if (kind != 0)
    {
        state = kPacketIdSeedState;
        multiplier = kPacketIdSeedMultiplier;
        increment = kPacketIdSeedIncrement;
        return 0;
    }
    state = multiplier * state + increment;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}
