#include "platform/net/TcpListener.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform
{

TcpListener::~TcpListener()
{
    Close();
}

bool TcpListener::Listen(uint16_t port, const std::string& address)
{
    Close();
    in_addr ip{};
    if (inet_pton(AF_INET, address.c_str(), &ip) != 1)
        return false;
    int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0)
        return false;
    int one = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    sa.sin_addr = ip;
    socklen_t len = sizeof sa;
    if (::bind(sock, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(sock, 8) != 0 ||
        ::getsockname(sock, reinterpret_cast<sockaddr*>(&sa), &len) != 0)
    {
        ::close(sock);
        return false;
    }
    m_sock = sock;
    m_port = ntohs(sa.sin_port);
    m_address = address;
    return true;
}

void TcpListener::Close()
{
    if (m_sock >= 0)
        ::close(m_sock);
    m_sock = -1;
    m_port = 0;
    m_address.clear();
}

int TcpListener::Accept(int timeoutMs)
{
    if (m_sock < 0 || WaitReadable(m_sock, timeoutMs) != 1)
        return -1;
    int sock;
    do
        sock = ::accept4(m_sock, nullptr, nullptr, SOCK_CLOEXEC);
    while (sock < 0 && errno == EINTR);
    if (sock >= 0)
    {
        int one = 1;
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    return sock;
}

namespace
{

int WaitFor(int sock, short events, int timeoutMs)
{
    pollfd pfd{};
    pfd.fd = sock;
    pfd.events = events;
    int n;
    do
        n = ::poll(&pfd, 1, timeoutMs);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return -1;
    return n == 0 ? 0 : 1;
}

} // namespace

int TcpListener::WaitReadable(int sock, int timeoutMs)
{
    return WaitFor(sock, POLLIN, timeoutMs);
}

int TcpListener::WaitWritable(int sock, int timeoutMs)
{
    return WaitFor(sock, POLLOUT, timeoutMs);
}

} // namespace platform
