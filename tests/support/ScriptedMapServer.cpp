#include "tests/support/ScriptedMapServer.h"

#include "app/net/PacketWriter.h"

void ScriptedMapServer::Start()
{
    server.On(0x0436, [this](LoopbackServer::Session& s, const LoopbackServer::Packet&) {
        const uint32_t b0 = static_cast<uint32_t>(x) >> 2;
        const uint32_t b1 = ((static_cast<uint32_t>(x) & 3) << 6) | (static_cast<uint32_t>(y) >> 4);
        const uint32_t b2 = ((static_cast<uint32_t>(y) & 15) << 4) | (static_cast<uint32_t>(direction) & 15);
        PacketWriter w(longForm ? 0x02EB : 0x0073);
        w.U32(serverTick).U8(b0).U8(b1).U8(b2).Zero(2);
        if (longForm)
            w.U8(1).U8(0);
        s.Send(w.Done());
    });
    server.Start();
}
