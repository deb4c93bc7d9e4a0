#include "platform/net/TcpSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform
{
namespace
{

thread_local int t_lastError = NET_OK;

int MapErrno(int e)
{
    switch (e)
    {
    case 0:
        return NET_OK;
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EINPROGRESS:
    case EALREADY:
        return NET_EWOULDBLOCK;
    case EINTR:
        return NET_EINTR;
    case EINVAL:
        return NET_EINVAL;
    case EMSGSIZE:
        return NET_EMSGSIZE;
    case EADDRINUSE:
        return NET_EADDRINUSE;
    case ENETDOWN:
        return NET_ENETDOWN;
    case ENETUNREACH:
        return NET_ENETUNREACH;
    case ECONNABORTED:
        return NET_ECONNABORTED;
    case ECONNRESET:
    case EPIPE:
        return NET_ECONNRESET;
    case ENOBUFS:
    case ENOMEM:
        return NET_ENOBUFS;
    case ENOTCONN:
        return NET_ENOTCONN;
    case ETIMEDOUT:
        return NET_ETIMEDOUT;
    case ECONNREFUSED:
        return NET_ECONNREFUSED;
    case EHOSTUNREACH:
        return NET_EHOSTUNREACH;
    default:
        return NET_EOTHER;
    }
}

int Fail()
{
    t_lastError = MapErrno(errno);
    return -1;
}

int PollFor(int sock, short events)
{
    if (sock < 0)
    {
        t_lastError = NET_EINVAL;
        return -1;
    }
    pollfd pfd{};
    pfd.fd = sock;
    pfd.events = events;
    for (;;)
    {
        int n = ::poll(&pfd, 1, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail();
        if (n == 0)
            return 0;
        if (pfd.revents & POLLNVAL)
        {
            t_lastError = NET_EINVAL;
            return -1;
        }
        // An error or hang-up counts as ready: the following read or write reports it.
        return (pfd.revents & (events | POLLERR | POLLHUP)) ? 1 : 0;
    }
}

} // namespace

int TcpSocket::Open()
{
    int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0)
    {
        Fail();
        return kInvalidSocket;
    }
    return sock;
}

bool TcpSocket::SetNonBlocking(int sock)
{
    int flags = ::fcntl(sock, F_GETFL, 0);
    if (flags < 0 || ::fcntl(sock, F_SETFL, flags | O_NONBLOCK) < 0)
    {
        Fail();
        return false;
    }
    return true;
}

void TcpSocket::Close(int sock)
{
    if (sock >= 0)
        ::close(sock);
}

int TcpSocket::Connect(int sock, uint32_t addrNetOrder, uint16_t port)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr.s_addr = addrNetOrder;
    int rc;
    do
        rc = ::connect(sock, reinterpret_cast<const sockaddr*>(&sa), sizeof sa);
    while (rc < 0 && errno == EINTR);
    if (rc == 0)
        return NET_OK;
    Fail();
    return t_lastError;
}

int TcpSocket::PollReadable(int sock)
{
    return PollFor(sock, POLLIN);
}

int TcpSocket::PollWritable(int sock)
{
    return PollFor(sock, POLLOUT);
}

int TcpSocket::Send(int sock, const void* data, int len)
{
    if (len < 0)
    {
        t_lastError = NET_EINVAL;
        return -1;
    }
    ssize_t n;
    do
        n = ::send(sock, data, static_cast<size_t>(len), MSG_NOSIGNAL);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return Fail();
    return static_cast<int>(n);
}

int TcpSocket::Recv(int sock, void* data, int len)
{
    if (len < 0)
    {
        t_lastError = NET_EINVAL;
        return -1;
    }
    ssize_t n;
    do
        n = ::recv(sock, data, static_cast<size_t>(len), 0);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return Fail();
    return static_cast<int>(n);
}

int TcpSocket::PendingError(int sock)
{
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(sock, SOL_SOCKET, SO_ERROR, &err, &len) < 0)
        return MapErrno(errno);
    return MapErrno(err);
}

int TcpSocket::LastError()
{
    return t_lastError;
}

uint32_t TcpSocket::InetAddr(const char* text)
{
    in_addr a{};
    if (!text || ::inet_pton(AF_INET, text, &a) != 1)
        return kAddrNone;
    return a.s_addr;
}

void TcpSocket::InetNtoa(uint32_t addrNetOrder, char out[16])
{
    const auto* b = reinterpret_cast<const unsigned char*>(&addrNetOrder);
    std::snprintf(out, 16, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
}

} // namespace platform
