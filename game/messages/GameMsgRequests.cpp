#include "game/messages/GameMsgRequests.h"

#include "app/net/CVelConnection.h"
#include "app/net/PacketWriter.h"

#include <vector>

void SendFixedRequest(PacketWriter& packet)
{
    std::vector<uint8_t> bytes = packet.Done();
    const int size = CVelConnection::GetPacketSize(bytes[0] | (bytes[1] << 8));
    if (size > static_cast<int>(bytes.size()))
        bytes.resize(static_cast<size_t>(size), 0);
    if (CVelConnection* connection = InstanceCVelConnection())
        connection->SendPacket(static_cast<int>(bytes.size()), bytes.data());
}

void SendWholeRequest(PacketWriter& packet)
{
    SendRequestBytes(packet.Done());
}

void SendRequestBytes(std::vector<uint8_t> bytes)
{
    if (CVelConnection* connection = InstanceCVelConnection())
        connection->SendPacket(static_cast<int>(bytes.size()), bytes.data());
}

void SendIdRequest(uint16_t id)
{
    PacketWriter packet(id);
    SendFixedRequest(packet);
}
