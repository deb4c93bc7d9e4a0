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

namespace
{

std::vector<uint8_t> ScriptedMapCell(int x, int y, int dir)
{
    const auto ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
    return {static_cast<uint8_t>(ux >> 2), static_cast<uint8_t>(((ux & 3) << 6) | (uy >> 4)),
            static_cast<uint8_t>(((uy & 15) << 4) | (static_cast<uint32_t>(dir) & 15))};
}

} // namespace

size_t ScriptedMapServer::ActorAppears(uint32_t aid, int objectType, int job, int x, int y, const std::string& name)
{
    PacketWriter w(0x0858);
    w.LengthField().U8(static_cast<uint32_t>(objectType)).U32(aid).U16(150).Zero(8).U16(static_cast<uint32_t>(job));
    w.Zero(37).U8(0).Bytes(ScriptedMapCell(x, y, 0)).Zero(6).Text(name, name.size());
    const std::vector<uint8_t> bytes = w.Done();
    Push(bytes);
    return bytes.size();
}

size_t ScriptedMapServer::ActorWalks(uint32_t aid, int fromX, int fromY, int toX, int toY, uint32_t tick)
{
    const auto fx = static_cast<uint32_t>(fromX), fy = static_cast<uint32_t>(fromY);
    const auto tx = static_cast<uint32_t>(toX), ty = static_cast<uint32_t>(toY);
    const std::vector<uint8_t> bytes =
        PacketWriter(0x0086)
            .U32(aid)
            .U8(fx >> 2).U8(((fx & 3) << 6) | (fy >> 4)).U8(((fy & 15) << 4) | (tx >> 6))
            .U8(((tx & 63) << 2) | (ty >> 8)).U8(ty).U8(0x88)
            .U32(tick)
            .Done();
    Push(bytes);
    return bytes.size();
}

size_t ScriptedMapServer::ActorActs(uint32_t source, uint32_t target, int damage, int action)
{
    const std::vector<uint8_t> bytes = PacketWriter(0x008A)
                                           .U32(source).U32(target).U32(serverTick).U32(0).U32(0)
                                           .U16(static_cast<uint32_t>(damage)).U16(1)
                                           .U8(static_cast<uint32_t>(action)).U16(0)
                                           .Done();
    Push(bytes);
    return bytes.size();
}

size_t ScriptedMapServer::ActorSays(uint32_t aid, const std::string& text)
{
    const std::vector<uint8_t> bytes = PacketWriter(0x008D).LengthField().U32(aid).Text(text, text.size() + 1).Done();
    Push(bytes);
    return bytes.size();
}

size_t ScriptedMapServer::ActorVanishes(uint32_t aid, int kind)
{
    const std::vector<uint8_t> bytes = PacketWriter(0x0080).U32(aid).U8(static_cast<uint32_t>(kind)).Done();
    Push(bytes);
    return bytes.size();
}
