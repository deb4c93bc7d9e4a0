#pragma once

#include "app/net/CPacketQueue.h"
#include "app/net/ServerAddr.h"

#include <cstdint>

// The one TCP connection to a server, with its receive, send and held-send queues. Runs on
// the main thread and never blocks: the socket is non-blocking and is pumped once a frame.
class CConnection
{
public:
    static constexpr int kQueueSize = 40960;
    static constexpr int kRecvChunk = 2048;

    CConnection();
    virtual ~CConnection();
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    // Process start-up and clean-up of the network layer. Startup builds the connection.
    static bool Startup();
    static void Cleanup();

    // Opens a new non-blocking connection (closing one still open first). True while the
    // connect is under way or done.
    bool Connect(const ServerAddr& addr);
    // Closes the socket when open and drops what waited to be sent. Received bytes stay.
    void Disconnect();
    // One pump of the socket: true when closed or both directions went well; false after
    // a failure that closed the connection, or once after a broken stream was dropped.
    bool Poll();
    void CheckSocket();
    bool OnRecv();
    bool OnSend();

    // exact: exactly len bytes or nothing (result 0); otherwise up to len bytes.
    int Recv(void* dst, int len, bool exact);
    void PushFrontRecv(int len, const void* data);
    void SetHoldSends(bool hold);
    void ClearHeldQueue();
    void ResetQueues();
    void SendRaw(int len, const void* data);

    bool IsOpen() const { return m_socket >= 0; }
    bool IsHoldingSends() const { return m_holdSends; }
    int GetRecvSize() const { return m_recvQueue.GetSize(); }
    int GetSendSize() const { return m_sendQueue.GetSize(); }
    int GetHeldSize() const { return m_heldQueue.GetSize(); }
    // Packets SendPacket dropped because the socket was closed.
    unsigned GetDroppedSendCount() const { return m_droppedSends; }
    // The remote address of the last Connect, network order, and its port in host order.
    uint32_t GetRemoteAddress() const { return m_remoteAddr; }
    uint16_t GetRemotePort() const { return m_remotePort; }

    // Nothing is written to the socket until the clock is past this tick. The map-server
    // connect sets it one second ahead.
    uint32_t m_notBeforeTime = 0;

protected:
    // Drops every queued byte and closes the connection: the stream can't be framed.
    void BreakStream();
    // After a failed read or write: true to try again; false to stop for this frame (the
    // socket stays open) or after the error closed the connection (the socket is closed).
    bool RetryAfter(int error, int& retries);

    int m_socket;
    uint32_t m_remoteAddr = 0;
    uint16_t m_remotePort = 0;
    bool m_holdSends = false;
    bool m_streamBroken = false;
    unsigned m_droppedSends = 0;
    CPacketQueue m_sendQueue;
    CPacketQueue m_recvQueue;
    CPacketQueue m_heldQueue;
};
