#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <vector>

// Requests that windows send to the map server themselves. A packet goes out only when
// its size is the one the packet-length table holds for its id (a variable-length packet
// at least its table minimum); tests take the packets through the sink instead.
class UIWindowPackets
{
public:
    using Sink = std::function<void(const std::vector<uint8_t>& packet)>;

    // False when the packet was refused (no id, wrong size) or no connection exists.
    static bool Send(std::vector<uint8_t> packet);
    // A request that is its 2-byte id alone.
    static bool SendId(uint16_t id);

    // Little-endian writers for building requests.
    static void Put16(std::vector<uint8_t>& out, int value);
    static void Put32(std::vector<uint8_t>& out, int value);

private:
    template <class> friend struct ::TestAccess;

    // While set, every packet Send accepts goes here and not to the connection.
    static Sink& TestSink();
};
