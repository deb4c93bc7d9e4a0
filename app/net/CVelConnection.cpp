#include "app/net/CVelConnection.h"

#include "app/net/CPacketLengthTable.h"
#include "app/net/PacketIdGenerator.h"
#include "foundation/file/CByteReader.h"
#include "platform/time/Clock.h"

#include <cstdlib>
#include <cstring>

uint32_t g_lastSendTime = 0;

namespace
{

CVelConnection*& ConnectionSlot()
{
    static CVelConnection* connection = nullptr;
    return connection;
}

void DestroyConnection()
{
    delete ConnectionSlot();
    ConnectionSlot() = nullptr;
}

} // namespace

CVelConnection* InstanceCVelConnection()
{
    CVelConnection*& slot = ConnectionSlot();
    if (!slot)
    {
        slot = new CVelConnection;
        std::atexit(DestroyConnection);
    }
    return slot;
}

bool CVelConnection::SendPacket(int len, void* packet)
{
    if (m_sendDisabled)
        return true;
    g_lastSendTime = platform::Clock::Milliseconds();
    if (!packet || len < 2)
    {
        ++m_droppedSends;
        return true;
    }
    auto* bytes = static_cast<uint8_t*>(packet);
    int key = g_packetIdGenerator ? g_packetIdGenerator->Step(0) : 0;
    uint16_t id = 0;
    CByteReader(bytes, static_cast<size_t>(len)).U16At(0, id);
    id = static_cast<uint16_t>(id ^ static_cast<uint16_t>(key));
    bytes[0] = static_cast<uint8_t>(id & 0xFF);
    bytes[1] = static_cast<uint8_t>(id >> 8);
    if (m_socket < 0)
    {
        ++m_droppedSends;
        return true;
    }
    if (m_holdSends)
    {
        m_heldQueue.Append(len, packet);
        return true;
    }
    m_sendQueue.Append(len, packet);
    SendQueued();
    return true;
}

bool CVelConnection::RefuseLength()
{
    BreakStream();
    return false;
}

int CVelConnection::GetPacketSize(int packetId)
{
    return FixedSize(packetId, g_packetLengthTable.Lookup(packetId).length);
}

uint16_t CVelConnection::GetPacketId(const void* packet)
{
    uint16_t id = 0;
    CByteReader(packet, 2).U16At(0, id);
    return id;
}

bool CVelConnection::IsFixedLength(int packetId)
{
    return g_packetLengthTable.Lookup(packetId).kind == CPacketLengthTable::KIND_FIXED;
}
