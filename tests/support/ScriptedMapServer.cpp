#include "tests/support/ScriptedMapServer.h"

#include "app/net/PacketWriter.h"

std::vector<uint8_t> ScriptedMapServer::EntryAnswer() const
{
    const uint32_t b0 = static_cast<uint32_t>(x) >> 2;
    const uint32_t b1 = ((static_cast<uint32_t>(x) & 3) << 6) | (static_cast<uint32_t>(y) >> 4);
    const uint32_t b2 = ((static_cast<uint32_t>(y) & 15) << 4) | (static_cast<uint32_t>(direction) & 15);
    PacketWriter w(longForm ? 0x02EB : 0x0073);
    w.U32(serverTick).U8(b0).U8(b1).U8(b2).Zero(2);
    if (longForm)
        w.U8(1).U8(0);
    return w.Done();
}

void ScriptedMapServer::Start()
{
    server.On(0x0436, [this](LoopbackServer::Session& s, const LoopbackServer::Packet&) { s.Send(EntryAnswer()); });
    server.Start();
}

void ScriptedMapServer::StartSecond()
{
    second.On(0x0436, [this](LoopbackServer::Session& s, const LoopbackServer::Packet&) { s.Send(EntryAnswer()); });
    second.Start();
}

void ScriptedMapServer::PushSplit(const std::vector<uint8_t>& bytes, size_t at)
{
    if (at > bytes.size())
        at = bytes.size();
    server.Push(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(at)));
    server.Push(std::vector<uint8_t>(bytes.begin() + static_cast<long>(at), bytes.end()));
}
