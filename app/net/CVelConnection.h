#pragma once

#include "app/net/CConnection.h"
#include "app/net/CPacketLengthTable.h"

#include <cstdint>
#include <cstring>

// The connection as the client uses it: packets go out with their id run through the
// packet-id sequence and come in framed by the packet-length table.
class CVelConnection : public CConnection
{
public:
    // The buffer RecvPacket writes into must hold this many bytes.
    static constexpr int kMaxPacketSize = 65535;

    CVelConnection() = default;
    ~CVelConnection() override = default;

    // Queues and sends one packet whose first two bytes are its id; the id in the caller's
    // buffer is changed in place. Always true.
    bool SendPacket(int len, void* packet);

    // Takes one whole packet into dst (kMaxPacketSize bytes). False with nothing consumed
    // when it has not all arrived, or when the stream is broken (then everything is dropped
    // and the connection closed).
    bool RecvPacket(void* dst, uint16_t* length)
    {
        // A whole fixed-length packet, as most are, is taken here where it lies in the
        // queue; the rest is framed by RecvOther.
        const int available = m_recvQueue.GetSize();
        if (!dst || available < 2)
            return false;
        const uint8_t* queued = m_recvQueue.Front();
        const int id = queued[0] | queued[1] << 8;
        const CPacketLengthTable::LookupResult entry = g_packetLengthTable.Lookup(id);
        if (entry.kind != CPacketLengthTable::KIND_FIXED)
            return RecvOther(dst, length, id, entry);
        const int size = FixedSize(id, entry.length);
        if (size > available)
            return false;
        std::memcpy(dst, queued, static_cast<size_t>(size));
        m_recvQueue.Skip(size);
        if (length)
            *length = static_cast<uint16_t>(size);
        return true;
    }

    static int GetPacketSize(int packetId);
    static uint16_t GetPacketId(const void* packet);
    static bool IsFixedLength(int packetId);

    // While set nothing is sent (replay playback); never cleared during a run.
    bool m_sendDisabled = false;

private:
    // The size of a fixed-length packet from its table length.
    static int FixedSize(int packetId, int tableLength)
    {
        if (packetId == 0x02BF)
            return 12;
        if (packetId == 0x02C0)
            return 4;
        return tableLength < 2 ? 2 : tableLength;
    }
    // RecvPacket of a packet whose length it carries (a variable or unknown id).
    bool RecvOther(void* dst, uint16_t* length, int id, CPacketLengthTable::LookupResult entry);
};

CVelConnection* InstanceCVelConnection();

// Tick of the last packet sent; the game's keep-alive reads it.
extern uint32_t g_lastSendTime;
