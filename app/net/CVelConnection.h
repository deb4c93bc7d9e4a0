#pragma once

#include "app/net/CConnection.h"

#include <cstdint>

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
    bool RecvPacket(void* dst, uint16_t* length);

    static int GetPacketSize(int packetId);
    static uint16_t GetPacketId(const void* packet);
    static bool IsFixedLength(int packetId);

    // While set nothing is sent (replay playback); never cleared during a run.
    bool m_sendDisabled = false;

private:
    // The size of a fixed-length packet from its table length.
    static int FixedSize(int packetId, int tableLength);
};

CVelConnection* InstanceCVelConnection();

// Tick of the last packet sent; the game's keep-alive reads it.
extern uint32_t g_lastSendTime;
