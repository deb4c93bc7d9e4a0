#pragma once

#include "platform/net/TcpListener.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Web pages for a browser under test, on its own thread: each path (without its query)
// answers a page or a redirect; others are not found. It listens on an address and port
// of the loopback (127.0.0.1 and a free port by default).
class PageServer
{
public:
    PageServer() = default;
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    void AddPage(const std::string& path, const std::string& html);
    // A redirect (302) from the path to the address.
    void AddRedirect(const std::string& path, const std::string& to);
    // False when the address and port cannot be had.
    bool Start(uint16_t port = 0, const std::string& address = "127.0.0.1");
    // "http://address:port".
    std::string Base() const;
    // The paths asked for, with their queries, in order.
    std::vector<std::string> Asked();

private:
    void Serve();
    std::string Answer(const std::string& target);

    platform::TcpListener m_listener;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::map<std::string, std::string> m_replies; // guarded by m_lock
    std::vector<std::string> m_asked;             // guarded by m_lock
};
