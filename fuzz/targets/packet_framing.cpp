// The connection's framing fed a byte stream: the first byte sets how many bytes arrive
// at a time, the rest is the stream. Whole packets are taken as they complete; what is
// left waits for the next arrival, as it does when the socket delivers in pieces.
#include "app/net/CVelConnection.h"
#include "fuzz/FuzzTargets.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(packet_framing)
{
    if (size < 1)
        return 0;
    const size_t chunk = size_t{data[0]} * 4 + 1;
    CVelConnection connection;
    std::vector<uint8_t> packet(CVelConnection::kMaxPacketSize);
    std::vector<uint8_t> pending;
    for (size_t at = 1; at < size; at += chunk)
    {
        // Take back what waited, add the new bytes behind it and put it all in front.
        pending.resize(static_cast<size_t>(connection.GetRecvSize()));
        if (!pending.empty())
            (void)connection.Recv(pending.data(), static_cast<int>(pending.size()), true);
        const size_t take = std::min(chunk, size - at);
        pending.insert(pending.end(), data + at, data + at + take);
        connection.PushFrontRecv(static_cast<int>(pending.size()), pending.data());
        uint16_t length = 0;
        while (connection.RecvPacket(packet.data(), &length))
        {
            if (length < 2)
                __builtin_trap();
        }
    }
    return 0;
}
