#pragma once

#include <cstdint>
#include <string>

namespace platform
{

// A listening TCP socket on 127.0.0.1, used by local servers (the test servers among them).
class TcpListener
{
public:
    TcpListener() = default;
    ~TcpListener();
    TcpListener(const TcpListener&) = delete;
    TcpListener& operator=(const TcpListener&) = delete;

    // Listens on 127.0.0.1 at the port (0 picks a free one). False on failure.
    bool Listen(uint16_t port = 0) { return Listen(port, "127.0.0.1"); }
    // The same on another address of this machine (a dotted IPv4 address: 127.x.y.z are all
    // the loopback's); false when it is none or the port is taken there.
    bool Listen(uint16_t port, const std::string& address);
    uint16_t Port() const { return m_port; }
    const std::string& Address() const { return m_address; }
    bool IsOpen() const { return m_sock >= 0; }
    void Close();

    // Waits up to timeoutMs for a connection; the accepted socket is blocking with
    // SIGPIPE-free writes through TcpSocket::Send. Returns -1 when none came.
    int Accept(int timeoutMs);
    int Handle() const { return m_sock; }

    // Waits up to timeoutMs for bytes (or a close) on a socket: 1 ready, 0 timed out, -1 error.
    static int WaitReadable(int sock, int timeoutMs);
    // The same for room to write: 1 when a send would move bytes (or fail at once).
    static int WaitWritable(int sock, int timeoutMs);

private:
    int m_sock = -1;
    uint16_t m_port = 0;
    std::string m_address;
};

} // namespace platform
