#pragma once

#include "app/net/PacketIdGenerator.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform
{
class TcpListener;
}

// A scripted server on an ephemeral 127.0.0.1 port, run on its own thread. It frames what
// the client sends with the packet-length table, reads the ids back through the packet-id
// sequence and hands each packet to the handler registered for its id. Handlers answer
// through the session: framed packets, raw bytes, or a close. One client at a time: a new
// connection replaces the previous one.
class LoopbackServer
{
public:
    // How the ids the client sends are read back.
    enum class IdMode
    {
        Reset,    // the client reset the sequence right after connecting
        Raw,      // ids as they are (a sequence that yields 0)
        Continue, // the sequence continues from a given record
    };

    struct Packet
    {
        uint16_t id = 0;            // the id as the client meant it
        std::vector<uint8_t> bytes; // the whole packet, with that id in its first two bytes
        int connection = 0;         // 1 for the first connection, 2 for the next ...
    };

    class Session
    {
    public:
        void Send(const std::vector<uint8_t>& bytes);
        void Close();
        int Connection() const { return m_index; }

    private:
        friend class LoopbackServer;
        int m_sock = -1;
        int m_index = 0;
    };

    // What the front of the bytes a client sent holds.
    struct Frame
    {
        enum Kind
        {
            Whole,   // a whole packet of `size` bytes with `id`
            Partial, // too few bytes yet
            Broken,  // a length no packet can have: the connection is dropped
        };
        Kind kind = Partial;
        uint16_t id = 0;
        size_t size = 0;
    };
    // Frames the front of `pending` with the packet-length table; `key` is the sequence
    // value the client mixed into the id (0 for raw ids).
    static Frame NextFrame(const std::vector<uint8_t>& pending, int key);

    // The most packets Received() keeps (the oldest go first), the most bytes waiting to
    // be sent (the oldest pushes are dropped), and how long a send may wait for a client
    // that stopped reading before that client is let go.
    static constexpr size_t kKeptPackets = 4096;
    static constexpr size_t kOutboxLimit = 1024;
    static constexpr int kSendLimitMs = 2000;

    using Handler = std::function<void(Session&, const Packet&)>;
    using ConnectHandler = std::function<void(Session&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    uint16_t Port() const { return m_port; }
    bool IsListening() const { return m_port != 0; }

    // Set up before Start.
    void SetIdMode(IdMode mode, PacketIdGenerator from = {});
    void OnConnect(ConnectHandler handler) { m_onConnect = std::move(handler); }
    void On(uint16_t id, Handler handler) { m_handlers[id] = std::move(handler); }
    void OnOther(Handler handler) { m_other = std::move(handler); }

    void Start();
    void Stop();
    // Whether a client is connected now.
    bool HasClient() const { return m_hasClient.load(); }

    // Bytes for the connected client, sent from the server's thread at its next pass (in
    // the order pushed, each push as it is: a packet, several, or part of one).
    void Push(const std::vector<uint8_t>& bytes);
    // Waits (real time) until everything pushed has been written to the socket.
    bool WaitPushed(int timeoutMs) const;

    std::vector<Packet> Received() const;
    int ConnectionCount() const { return m_connections.load(); }
    // Connections the client closed (the server read the end of the stream).
    int ClosedCount() const { return m_closed.load(); }
    // Waits (real time) until a packet with the id has arrived; the last such packet.
    bool WaitForPacket(uint16_t id, int timeoutMs, Packet* out = nullptr) const;
    bool WaitForConnections(int count, int timeoutMs) const;

private:
    void Run();
    void Serve(Session& session, std::vector<uint8_t>& pending, PacketIdGenerator& gen);

    std::unique_ptr<platform::TcpListener> m_listener;
    uint16_t m_port = 0;
    IdMode m_idMode = IdMode::Reset;
    PacketIdGenerator m_continueFrom;
    ConnectHandler m_onConnect;
    std::map<uint16_t, Handler> m_handlers;
    Handler m_other;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::atomic<int> m_closed{0};
    std::atomic<bool> m_hasClient{false};
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    std::deque<Packet> m_received; // guarded by m_lock
    std::vector<std::vector<uint8_t>> m_outbox; // guarded by m_lock
    size_t m_pushed = 0, m_written = 0;         // guarded by m_lock
};
