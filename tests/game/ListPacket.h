#pragma once

#include "app/net/PacketWriter.h"

#include <cstdint>
#include <functional>
#include <vector>

// A packet of variable length: the id, the length word, then what the body writes.
inline std::vector<uint8_t> ListPacket(uint16_t id, const std::function<void(PacketWriter&)>& body)
{
    PacketWriter p(id);
    p.LengthField();
    body(p);
    return p.Done();
}
