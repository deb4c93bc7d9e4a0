#pragma once

#include <cstddef>
#include <cstdint>

// One id the map server may send and what the dispatch does with it.
struct PacketCase
{
    enum Kind : uint8_t
    {
        UNKNOWN = 0,
        HANDLER,  // a receive operation of the game mode reads the packet
        UNPACKED, // the dispatch reads fields and hands them to a receive operation
        INLINE,   // handled in the dispatch itself
        SERVICE,  // another manager or window is called with the packet or a field
        REPLY,    // answered at once with the 2-byte id + 0x2A, nothing else
        IGNORED,  // taken and dropped
    };

    uint16_t id;
    Kind kind;
    const char* handler; // the receive operation or service, for the log; null when inline
};

// Every id with a case of its own, ascending.
extern const PacketCase kPacketCases[];
extern const size_t kPacketCaseCount;
