#include "tests/support/LoopbackServer.h"

#include "app/net/CPacketLengthTable.h"
#include "platform/net/TcpListener.h"
#include "platform/net/TcpSocket.h"

#include <chrono>
#include <memory>


void LoopbackServer::Session::Send(const std::vector<uint8_t>& bytes)
{
    // The socket does not block: a client that stops reading gets the time limit to make
    // room, then it is let go, so the server's thread never stalls on it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSendLimitMs);
    size_t done = 0;
    while (m_sock >= 0 && done < bytes.size())
    {
        int n = platform::TcpSocket::Send(m_sock, bytes.data() + done, static_cast<int>(bytes.size() - done));
        if (n > 0)
        {
            done += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && platform::TcpSocket::LastError() == platform::NET_EWOULDBLOCK &&
            std::chrono::steady_clock::now() < deadline)
        {
            platform::TcpListener::WaitWritable(m_sock, 50);
            continue;
        }
        Close();
    }
}

void LoopbackServer::Session::Close()
{
    platform::TcpSocket::Close(m_sock);
    m_sock = -1;
}

LoopbackServer::LoopbackServer()
{
    m_listener = std::make_unique<platform::TcpListener>();
    if (m_listener->Listen(0))
        m_port = m_listener->Port();
}

LoopbackServer::~LoopbackServer()
{
    Stop();
}

void LoopbackServer::SetIdMode(IdMode mode, PacketIdGenerator from)
{
    m_idMode = mode;
    m_continueFrom = from;
}

void LoopbackServer::Start()
{
    if (m_thread.joinable() || !IsListening())
        return;
    m_stop = false;
    m_thread = std::thread([this] { Run(); });
}

void LoopbackServer::Stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void LoopbackServer::Push(const std::vector<uint8_t>& bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_outbox.push_back(bytes);
        ++m_pushed;
        // Nobody takes them while no client is there: the oldest go, counted as done.
        while (m_outbox.size() > kOutboxLimit)
        {
            m_outbox.erase(m_outbox.begin());
            ++m_written;
        }
    }
    m_changed.notify_all();
}

bool LoopbackServer::WaitPushed(int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_written == m_pushed; });
}

std::vector<LoopbackServer::Packet> LoopbackServer::Received() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return std::vector<Packet>(m_received.begin(), m_received.end());
}

bool LoopbackServer::WaitForPacket(uint16_t id, int timeoutMs, Packet* out) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    auto found = [&] {
        for (auto it = m_received.rbegin(); it != m_received.rend(); ++it)
            if (it->id == id)
            {
                if (out)
                    *out = *it;
                return true;
            }
        return false;
    };
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), found);
}

bool LoopbackServer::WaitForConnections(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_connections.load() >= count; });
}

void LoopbackServer::Run()
{
    platform::TcpListener* listener = m_listener.get();
    Session session;
    std::vector<uint8_t> pending;
    PacketIdGenerator gen;
    while (!m_stop)
    {
        int sock = listener->Accept(session.m_sock >= 0 ? 0 : 10);
        if (sock >= 0)
        {
            session.Close();
            platform::TcpSocket::SetNonBlocking(sock);
            session.m_sock = sock;
            m_hasClient = true;
            session.m_index = m_connections.load() + 1;
            pending.clear();
            gen = PacketIdGenerator{};
            if (m_idMode == IdMode::Reset)
                gen.Step(1);
            else if (m_idMode == IdMode::Continue)
                gen = m_continueFrom;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_connections.fetch_add(1);
            }
            m_changed.notify_all();
            if (m_onConnect)
                m_onConnect(session);
        }
        if (session.m_sock < 0)
        {
            m_hasClient = false;
            continue;
        }
        std::vector<std::vector<uint8_t>> outbox;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            outbox.swap(m_outbox);
        }
        for (const auto& bytes : outbox)
            session.Send(bytes);
        if (!outbox.empty())
        {
            {
                std::lock_guard<std::mutex> lock(m_lock);
                m_written += outbox.size();
            }
            m_changed.notify_all();
        }
        if (platform::TcpListener::WaitReadable(session.m_sock, 5) != 1)
            continue;
        uint8_t buffer[4096];
        int n = platform::TcpSocket::Recv(session.m_sock, buffer, sizeof buffer);
        if (n < 0 && platform::TcpSocket::LastError() == platform::NET_EWOULDBLOCK)
            continue;
        if (n <= 0)
        {
            if (n == 0)
                m_closed.fetch_add(1);
            session.Close();
            continue;
        }
        pending.insert(pending.end(), buffer, buffer + n);
        Serve(session, pending, gen);
    }
    session.Close();
    m_hasClient = false;
}

LoopbackServer::Frame LoopbackServer::NextFrame(const std::vector<uint8_t>& pending, int key)
{
    Frame frame;
    if (pending.size() < 2)
        return frame;
    frame.id = static_cast<uint16_t>((pending[0] | (pending[1] << 8)) ^ key);
    const CPacketLengthTable::LookupResult entry = g_packetLengthTable.Lookup(frame.id);
    if (entry.kind == CPacketLengthTable::KIND_FIXED)
        frame.size = static_cast<size_t>(entry.length);
    else
    {
        if (pending.size() < 4)
            return frame;
        frame.size = static_cast<size_t>(pending[2] | (pending[3] << 8));
        if (frame.size < 4)
        {
            frame.kind = Frame::Broken;
            return frame;
        }
    }
    // A packet is at least its id: a shorter fixed length would never move on.
    if (frame.size < 2)
        frame.kind = Frame::Broken;
    else if (pending.size() >= frame.size)
        frame.kind = Frame::Whole;
    return frame;
}

void LoopbackServer::Serve(Session& session, std::vector<uint8_t>& pending, PacketIdGenerator& gen)
{
    for (;;)
    {
        // The key is the sequence value the client used for this packet: peek it without
        // advancing until the packet is whole.
        PacketIdGenerator next = gen;
        const int key = m_idMode == IdMode::Raw ? 0 : next.Step(0);
        const Frame frame = NextFrame(pending, key);
        if (frame.kind == Frame::Partial)
            return;
        if (frame.kind == Frame::Broken)
        {
            session.Close();
            pending.clear();
            return;
        }
        gen = next;
        Packet packet;
        packet.id = frame.id;
        packet.connection = session.m_index;
        packet.bytes.assign(pending.begin(), pending.begin() + static_cast<long>(frame.size));
        packet.bytes[0] = static_cast<uint8_t>(frame.id);
        packet.bytes[1] = static_cast<uint8_t>(frame.id >> 8);
        pending.erase(pending.begin(), pending.begin() + static_cast<long>(frame.size));
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_received.push_back(packet);
            if (m_received.size() > kKeptPackets)
                m_received.pop_front();
        }
        m_changed.notify_all();
        auto it = m_handlers.find(frame.id);
        if (it != m_handlers.end())
            it->second(session, packet);
        else if (m_other)
            m_other(session, packet);
        if (session.m_sock < 0)
            return;
    }
}
