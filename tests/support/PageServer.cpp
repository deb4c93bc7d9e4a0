#include "tests/support/PageServer.h"

#include "platform/net/TcpSocket.h"

#include <sstream>

PageServer::~PageServer()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void PageServer::AddPage(const std::string& path, const std::string& html)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_replies[path] = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                      std::to_string(html.size()) + "\r\nConnection: close\r\n\r\n" + html;
}

void PageServer::AddRedirect(const std::string& path, const std::string& to)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_replies[path] = "HTTP/1.1 302 Found\r\nLocation: " + to + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

bool PageServer::Start(uint16_t port, const std::string& address)
{
    if (!m_listener.Listen(port, address))
        return false;
    m_thread = std::thread([this] { Serve(); });
    return true;
}

std::string PageServer::Base() const
{
    return "http://" + m_listener.Address() + ":" + std::to_string(m_listener.Port());
}

std::vector<std::string> PageServer::Asked()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_asked;
}

std::string PageServer::Answer(const std::string& target)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_asked.push_back(target);
    const auto it = m_replies.find(target.substr(0, target.find('?')));
    if (it != m_replies.end())
        return it->second;
    return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

void PageServer::Serve()
{
    while (!m_stop)
    {
        const int sock = m_listener.Accept(50);
        if (sock < 0)
            continue;
        // One request a connection; a connection the browser opens ahead and leaves quiet
        // is let go soon.
        std::string head;
        char buffer[2048];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 &&
               platform::TcpListener::WaitReadable(sock, 500) == 1)
        {
            const int n = platform::TcpSocket::Recv(sock, buffer, sizeof buffer);
            if (n <= 0)
                break;
            head.append(buffer, static_cast<size_t>(n));
        }
        std::istringstream line(head);
        std::string method, target;
        if (line >> method >> target)
        {
            const std::string reply = Answer(target);
            for (size_t sent = 0; sent < reply.size();)
            {
                const int n = platform::TcpSocket::Send(sock, reply.data() + sent, static_cast<int>(reply.size() - sent));
                if (n <= 0 && platform::TcpListener::WaitWritable(sock, 500) != 1)
                    break;
                sent += n > 0 ? static_cast<size_t>(n) : 0;
            }
        }
        platform::TcpSocket::Close(sock);
    }
}
