// How the local servers cut what a client sends into packets: any bytes are framed with
// the packet-length table, with raw ids and with ids mixed with the client's sequence, as
// the servers do. Every whole packet lies inside the bytes and moves the framing on.
#include "app/net/PacketIdGenerator.h"
#include "fuzz/FuzzTargets.h"
#include "tests/support/LoopbackServer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(localserver_framing)
{
    for (int mixed = 0; mixed < 2; ++mixed)
    {
        std::vector<uint8_t> pending(data, data + size);
        PacketIdGenerator gen;
        gen.Step(1);
        for (;;)
        {
            PacketIdGenerator next = gen;
            const int key = mixed ? next.Step(0) : 0;
            const LoopbackServer::Frame frame = LoopbackServer::NextFrame(pending, key);
            if (frame.kind != LoopbackServer::Frame::Whole)
                break;
            if (frame.size < 2 || frame.size > pending.size())
                __builtin_trap();
            gen = next;
            pending.erase(pending.begin(), pending.begin() + static_cast<long>(frame.size));
        }
    }
    return 0;
}
