#include "app/net/CConnection.h"

#include "app/net/CVelConnection.h"
#include "foundation/shell/CShellHooks.h"
#include "platform/net/HostInfo.h"
#include "platform/net/TcpSocket.h"
#include "platform/time/Clock.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

using platform::TcpSocket;

namespace
{

// A peer that keeps the socket busy with retries or floods it must not hold the frame.
constexpr int kMaxRetries = 16;
constexpr int kMaxRecvPerPoll = 1 << 20;

// The address a finished lookup gave, or the fallback IP text when the name did not
// resolve (or took too long), or resolved to more than the IP text holds.
std::string AnsweredIp(platform::HostLookup& lookup, const char* fallback)
{
    const std::string& resolved = lookup.Address();
    if (lookup.Poll() == platform::HostLookup::State::kResolved && resolved.size() < sizeof(ServerAddr::ip))
        return resolved;
    return fallback;
}

// Errors only a connect meets: nobody listens there, or the way there is gone. The
// connection never stood, so the caller reports a failed connect.
bool IsConnectRefusal(int error)
{
    return error == platform::NET_ECONNREFUSED || error == platform::NET_EHOSTUNREACH ||
           error == platform::NET_ENETUNREACH;
}

} // namespace

CConnection::CConnection() : m_socket(platform::kInvalidSocket)
{
    m_sendQueue.Reset(kQueueSize);
    m_recvQueue.Reset(kQueueSize);
    // The received packets are framed one by one, many a frame: what they held is
    // cleared once a poll rather than packet by packet.
    m_recvQueue.SetBatchedWipe(true);
    m_heldQueue.Reset(kQueueSize);
}

CConnection::~CConnection()
{
    // The shutdown sequence disconnects first; a socket left open is closed all the same.
    if (m_socket >= 0)
        TcpSocket::Close(m_socket);
}

bool CConnection::Startup()
{
    InstanceCVelConnection();
    return true;
}

void CConnection::Cleanup()
{
}

bool CConnection::Connect(const ServerAddr& addr)
{
    m_holdSends = false;
    while (m_heldQueue.GetSize() > 0)
    {
        m_sendQueue.Append(m_heldQueue.GetSize(), m_heldQueue.Front());
        m_heldQueue.Skip(m_heldQueue.GetSize());
        OnSend();
    }
    ResetQueues();
    m_streamBroken = false;
    m_lookup.Cancel();
    m_resolving = false;
    m_deferredConnectFailed = false;

    // An earlier socket still open is closed, never left behind.
    if (m_socket >= 0)
    {
        TcpSocket::Close(m_socket);
        m_socket = platform::kInvalidSocket;
    }

    m_socket = TcpSocket::Open();
    if (m_socket < 0)
        return false;
    if (!TcpSocket::SetNonBlocking(m_socket))
    {
        platform::MessageBox::Show("Failed to setup select mode", "Error", platform::MB_OK);
        return false;
    }

    char ip[16];
    std::memcpy(ip, addr.ip, sizeof ip);
    ip[sizeof ip - 1] = '\0';
    int port = addr.port;
    char text[sizeof addr.addr];
    std::memcpy(text, addr.addr, sizeof text);
    text[sizeof text - 1] = '\0';
    char* colon = std::strrchr(text, ':');
    if (!colon)
        return ConnectSocket(ip, port);
    *colon = '\0';
    port = std::atoi(colon + 1);
    // The name is looked up on a worker; a dotted address or an empty name answers at
    // once and connects now, as before.
    m_lookup.Start(text, kResolveLimitMs);
    if (m_lookup.Poll() == platform::HostLookup::State::kPending)
    {
        std::memcpy(m_fallbackIp, ip, sizeof m_fallbackIp);
        m_pendingPort = port;
        m_remoteAddr = 0;
        m_remotePort = static_cast<uint16_t>(port);
        m_resolving = true;
        return true;
    }
    return ConnectSocket(AnsweredIp(m_lookup, ip).c_str(), port);
}

bool CConnection::ConnectSocket(const char* ip, int port)
{
    m_remoteAddr = TcpSocket::InetAddr(ip);
    m_remotePort = static_cast<uint16_t>(port);
    if (m_remoteAddr == platform::kAddrNone)
    {
        Disconnect();
        return false;
    }
    int rc = TcpSocket::Connect(m_socket, m_remoteAddr, m_remotePort);
    if (rc == platform::NET_OK || rc == platform::NET_EWOULDBLOCK)
        return true;
    Disconnect();
    return false;
}

bool CConnection::AdvanceLookup()
{
    if (!m_resolving)
        return true;
    if (m_lookup.Poll() == platform::HostLookup::State::kPending)
        return true;
    m_resolving = false;
    if (ConnectSocket(AnsweredIp(m_lookup, m_fallbackIp).c_str(), m_pendingPort))
        return true;
    m_deferredConnectFailed = true;
    return false;
}

bool CConnection::TakeDeferredConnectFailure()
{
    const bool failed = m_deferredConnectFailed;
    m_deferredConnectFailed = false;
    return failed;
}

void CConnection::Disconnect()
{
    m_lookup.Cancel();
    m_resolving = false;
    if (m_socket >= 0)
    {
        TcpSocket::Close(m_socket);
        m_socket = platform::kInvalidSocket;
        m_sendQueue.Reset(kQueueSize);
        m_heldQueue.Reset(kQueueSize);
    }
    m_recvQueue.WipeConsumed();
    // The session's map-loaded state value goes back to 0 with every closed connection.
    if (g_shellHooks.session.setStateFlag)
        g_shellHooks.session.setStateFlag(5, 0);
}

bool CConnection::Poll()
{
    // What the packets framed since the last poll held is cleared here, in one go.
    m_recvQueue.WipeConsumed();
    if (m_streamBroken)
    {
        m_streamBroken = false;
        return false;
    }
    if (!AdvanceLookup())
        return false;
    if (m_socket < 0 || m_resolving)
        return true;
    if (!OnRecv())
        return false;
    return OnSend();
}

void CConnection::CheckSocket()
{
    m_recvQueue.WipeConsumed();
    // A connect or a read or write that fails here makes the next Poll answer false, once.
    if (!AdvanceLookup())
        m_streamBroken = true;
    if (m_socket >= 0 && (!OnRecv() || !OnSend()))
        m_streamBroken = true;
}

void CConnection::SendQueued()
{
    if (!OnSend())
        m_streamBroken = true;
}

bool CConnection::OnRecv()
{
    if (m_resolving)
        return true; // not connected yet: nothing to read
    uint8_t buffer[kRecvChunk];
    int retries = 0;
    int taken = 0;
    while (m_socket >= 0 && taken < kMaxRecvPerPoll)
    {
        if (TcpSocket::PollReadable(m_socket) != 1)
            return true;
        // Never past the cap: one poll takes at most kMaxRecvPerPoll bytes.
        const int room = std::min(static_cast<int>(sizeof buffer), kMaxRecvPerPoll - taken);
        int n = TcpSocket::Recv(m_socket, buffer, room);
        if (n > 0)
        {
            if (!m_recvQueue.Append(n, buffer))
            {
                BreakStream();
                return false;
            }
            taken += n;
            retries = 0;
            continue;
        }
        if (n == 0)
        {
            Disconnect();
            return false;
        }
        if (RetryAfter(TcpSocket::LastError(), retries))
            continue;
        return m_socket >= 0;
    }
    return true;
}

bool CConnection::OnSend()
{
    if (m_resolving)
        return true; // sends wait in the queue until the connect starts
    int retries = 0;
    while (m_socket >= 0)
    {
        if (!(platform::Clock::Milliseconds() > m_notBeforeTime))
            return true;
        if (m_sendQueue.GetSize() == 0)
            return true;
        int ready = TcpSocket::PollWritable(m_socket);
        if (ready == 0)
            return true;
        if (ready < 0)
        {
            if (++retries >= kMaxRetries)
                return true;
            continue;
        }
        // A connect that failed in the background shows here first.
        int pending = TcpSocket::PendingError(m_socket);
        if (pending != platform::NET_OK)
        {
            m_deferredConnectFailed = m_deferredConnectFailed || IsConnectRefusal(pending);
            Disconnect();
            return false;
        }
        int n = TcpSocket::Send(m_socket, m_sendQueue.Front(), m_sendQueue.GetSize());
        if (n > 0)
        {
            m_sendQueue.Skip(n);
            retries = 0;
            continue;
        }
        if (RetryAfter(n == 0 ? platform::NET_EWOULDBLOCK : TcpSocket::LastError(), retries))
            continue;
        return m_socket >= 0;
    }
    return true;
}

int CConnection::Recv(void* dst, int len, bool exact)
{
    if (len <= 0 || !dst)
        return 0;
    if (exact)
        return m_recvQueue.Read(len, dst) ? len : 0;
    int n = len < m_recvQueue.GetSize() ? len : m_recvQueue.GetSize();
    m_recvQueue.Read(n, dst);
    return n;
}

void CConnection::PushFrontRecv(int len, const void* data)
{
    m_recvQueue.PushFront(len, data);
}

void CConnection::SetHoldSends(bool hold)
{
    m_holdSends = hold;
    if (hold)
        return;
    while (m_heldQueue.GetSize() > 0)
    {
        m_sendQueue.Append(m_heldQueue.GetSize(), m_heldQueue.Front());
        m_heldQueue.Skip(m_heldQueue.GetSize());
        SendQueued();
    }
}

void CConnection::ClearHeldQueue()
{
    m_heldQueue.Reset(kQueueSize);
}

void CConnection::ResetQueues()
{
    m_recvQueue.Reset(kQueueSize);
    m_sendQueue.Reset(kQueueSize);
    m_heldQueue.Reset(kQueueSize);
}

void CConnection::SendRaw(int len, const void* data)
{
    if (m_socket < 0 || len <= 0 || !data)
        return;
    if (m_holdSends)
    {
        m_heldQueue.Append(len, data);
        return;
    }
    m_sendQueue.Append(len, data);
    SendQueued();
}

bool CConnection::RetryAfter(int error, int& retries)
{
    if (error == platform::NET_EWOULDBLOCK || error == platform::NET_ENOTCONN)
        return ++retries < kMaxRetries;
    // Any other error ends the connection; the caller reports it by the closed socket.
    m_deferredConnectFailed = m_deferredConnectFailed || IsConnectRefusal(error);
    Disconnect();
    return false;
}

void CConnection::BreakStream()
{
    ResetQueues();
    Disconnect();
    m_streamBroken = true;
}
