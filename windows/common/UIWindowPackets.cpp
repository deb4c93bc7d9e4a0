#include "windows/common/UIWindowPackets.h"

#include "app/net/CVelConnection.h"

#include <utility>

UIWindowPackets::Sink& UIWindowPackets::TestSink()
{
    static Sink sink;
    return sink;
}

bool UIWindowPackets::Send(std::vector<uint8_t> packet)
{
    if (packet.size() < 2)
        return false;
    const int id = packet[0] | (packet[1] << 8);
    const int size = CVelConnection::GetPacketSize(id);
    const bool fixed = CVelConnection::IsFixedLength(id);
    if (size <= 0 || (fixed ? static_cast<int>(packet.size()) != size : static_cast<int>(packet.size()) < size))
        return false;
    if (const Sink& sink = TestSink())
    {
        sink(packet);
        return true;
    }
    CVelConnection* connection = InstanceCVelConnection();
    if (!connection)
        return false;
    return connection->SendPacket(static_cast<int>(packet.size()), packet.data());
}

bool UIWindowPackets::SendId(uint16_t id)
{
    std::vector<uint8_t> packet;
    Put16(packet, id);
    return Send(std::move(packet));
}

void UIWindowPackets::Put16(std::vector<uint8_t>& out, int value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void UIWindowPackets::Put32(std::vector<uint8_t>& out, int value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, static_cast<int>((static_cast<uint32_t>(value) >> 16) & 0xFFFF));
}
