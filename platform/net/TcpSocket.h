#pragma once

#include <cstdint>

namespace platform
{

// Socket error codes as the connection code compares them. The values are those the
// client always used, so logs and tests read the same numbers on every platform.
enum NetErrorCode : int
{
    NET_OK = 0,
    NET_EINTR = 10004,
    NET_EINVAL = 10022,
    NET_EWOULDBLOCK = 10035,
    NET_EINPROGRESS = 10036,
    NET_EMSGSIZE = 10040,
    NET_EADDRINUSE = 10048,
    NET_ENETDOWN = 10050,
    NET_ENETUNREACH = 10051,
    NET_ECONNABORTED = 10053,
    NET_ECONNRESET = 10054,
    NET_ENOBUFS = 10055,
    NET_ENOTCONN = 10057,
    NET_ETIMEDOUT = 10060,
    NET_ECONNREFUSED = 10061,
    NET_EHOSTUNREACH = 10065,
    NET_EOTHER = 10099,
};

constexpr int kInvalidSocket = -1;
constexpr uint32_t kAddrNone = 0xFFFFFFFFu;

// A thin layer over one TCP socket handle. Every call returns at once: sockets are made
// non-blocking and readiness is polled with a timeout of 0. Writes never raise SIGPIPE.
class TcpSocket
{
public:
    // A new IPv4 stream socket, or kInvalidSocket.
    static int Open();
    static bool SetNonBlocking(int sock);
    static void Close(int sock);

    // Starts a connect to an address in network order and a port in host order.
    // Returns NET_OK, NET_EWOULDBLOCK while the connect is under way, or another code.
    static int Connect(int sock, uint32_t addrNetOrder, uint16_t port);

    // 1 ready (or in error), 0 not ready, -1 when the poll itself failed.
    static int PollReadable(int sock);
    static int PollWritable(int sock);

    // Bytes moved, or -1 with the code in LastError(). Recv gives 0 when the peer closed.
    static int Send(int sock, const void* data, int len);
    static int Recv(int sock, void* data, int len);

    // The error an asynchronous connect ended with (SO_ERROR), mapped; NET_OK when none.
    static int PendingError(int sock);

    // The code of the last failed call on this thread.
    static int LastError();

    // Dotted IPv4 text to network order, kAddrNone when it is not one.
    static uint32_t InetAddr(const char* text);
    // Network-order address to dotted text.
    static void InetNtoa(uint32_t addrNetOrder, char out[16]);
};

} // namespace platform
