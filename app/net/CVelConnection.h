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
        // The packet is framed where it lies in the queue and copied out once.
        const int available = m_recvQueue.GetSize();
        if (!dst || available < 2)
            return false;
        const uint8_t* queued = m_recvQueue.Front();
        const int id = queued[0] | queued[1] << 8;
        const CPacketLengthTable::LookupResult entry = g_packetLengthTable.Lookup(id);
        int size = 0;
        if (entry.kind == CPacketLengthTable::KIND_FIXED)
            size = FixedSize(id, entry.length);
        else
        {
            // A variable or unknown id carries its total length in 16 bits.
            const int at = static_cast<int>(CPacketLengthTable::LengthOffset(id));
            if (available < at + 2)
                return false;
            size = queued[at] | queued[at + 1] << 8;
            // A length that can't hold its own header, or is below the smallest packet of
            // its id, would loop on empty packets or hand stale bytes to a handler.
            const int minimum = entry.kind == CPacketLengthTable::KIND_VARIABLE ? entry.length : 4;
            if (size < at + 2 || size < minimum)
                return RefuseLength();
        }
        if (size > available)
            return false;
        // The queue moves on before the copy, so that nothing of it is read again after
        // the copy (which may write anywhere, as far as the compiler knows).
        m_recvQueue.Consume(size);
        CopyPacket(static_cast<uint8_t*>(dst), queued, static_cast<size_t>(size));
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
    // Copies a framed packet (2 bytes or more). Most packets are a few dozen bytes: those
    // are copied in a few overlapping moves of fixed size, the rest by memcpy.
    static void CopyPacket(uint8_t* dst, const uint8_t* src, size_t size)
    {
        if (size <= 16)
        {
            if (size >= 8)
                CopyEnds<8>(dst, src, size);
            else if (size >= 4)
                CopyEnds<4>(dst, src, size);
            else
                CopyEnds<2>(dst, src, size);
        }
        else if (size <= 32)
            CopyEnds<16>(dst, src, size);
        else if (size <= 64)
            CopyEnds<32>(dst, src, size);
        else
            std::memcpy(dst, src, size);
    }
    // The first and the last N bytes of a packet of N to 2N bytes.
    template <size_t N>
    static void CopyEnds(uint8_t* dst, const uint8_t* src, size_t size)
    {
        uint8_t head[N];
        uint8_t tail[N];
        std::memcpy(head, src, N);
        std::memcpy(tail, src + size - N, N);
        std::memcpy(dst, head, N);
        std::memcpy(dst + size - N, tail, N);
    }
    // A stated length the stream cannot go on from: everything is dropped and the
    // connection closed. Always false.
    bool RefuseLength();
};

CVelConnection* InstanceCVelConnection();

// Tick of the last packet sent; the game's keep-alive reads it.
extern uint32_t g_lastSendTime;
