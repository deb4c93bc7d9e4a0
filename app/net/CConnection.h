#pragma once

#include "app/net/CPacketQueue.h"
#include "app/net/ServerAddr.h"
#include "platform/net/HostLookup.h"

#include <cstdint>

// The one TCP connection to a server, with its receive, send and held-send queues. Runs on
// the main thread and never blocks: the socket is non-blocking and is pumped once a frame.
class CConnection
{
public:
    static constexpr int kQueueSize = 40960;
    static constexpr int kRecvChunk = 2048;
    // How long a host name of the address text may take to resolve before the record's
    // IP text is used instead.
    static constexpr uint32_t kResolveLimitMs = 5000;

    CConnection();
    virtual ~CConnection();
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    // Process start-up and clean-up of the network layer. Startup builds the connection.
    static bool Startup();
    static void Cleanup();

    // Opens a new non-blocking connection (closing one still open first). True while the
    // connect is under way or done. A host name in the address text is resolved on a
    // worker while the frame loop goes on: Connect then answers true at once, packets
    // sent meanwhile wait in the send queue, and the pumps below finish the connect once
    // the name is resolved (or out of time). A connect that fails then makes one pump
    // answer false with TakeDeferredConnectFailure set.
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
    bool IsResolving() const { return m_resolving; }
    // True once after a pump answered false because the connect that waited for its host
    // name failed: the caller reports it as it reports a Connect that answers false.
    bool TakeDeferredConnectFailure();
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
    // Connects the open socket to the IP text and port; closes it and answers false when
    // the text is no address or the connect fails at once.
    bool ConnectSocket(const char* ip, int port);
    // Finishes a connect waiting for its host name once the lookup answers; false when
    // that connect failed (the socket is then closed).
    bool AdvanceLookup();
    // Drops every queued byte and closes the connection: the stream can't be framed.
    void BreakStream();
    // Writes what is queued outside a Poll; a failure that closes the connection here
    // makes the next Poll answer false, once, so that the caller hears of it at once.
    void SendQueued();
    // After a failed read or write: true to try again; false to stop for this frame (the
    // socket stays open) or after the error closed the connection (the socket is closed).
    bool RetryAfter(int error, int& retries);

    int m_socket;
    uint32_t m_remoteAddr = 0;
    uint16_t m_remotePort = 0;
    bool m_holdSends = false;
    bool m_streamBroken = false;
    platform::HostLookup m_lookup;
    bool m_resolving = false;
    bool m_deferredConnectFailed = false;
    char m_fallbackIp[16] = {}; // the record's IP text, used when the name does not resolve
    int m_pendingPort = 0;
    unsigned m_droppedSends = 0;
    CPacketQueue m_sendQueue;
    CPacketQueue m_recvQueue;
    CPacketQueue m_heldQueue;
};
