// The scripted server the local servers and the network tests run on, as the client's
// peer: what it keeps and queues is bounded, and a client that stops reading cannot stall it.
#include "tests/support/LoopbackServer.h"

#include "platform/net/TcpListener.h"
#include "platform/net/TcpSocket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace
{

// A plain blocking client on the server's port; -1 when it cannot connect.
int ConnectTo(const LoopbackServer& server)
{
    const int sock = platform::TcpSocket::Open();
    if (sock < 0)
        return -1;
    if (platform::TcpSocket::Connect(sock, platform::TcpSocket::InetAddr("127.0.0.1"), server.Port()) !=
        platform::NET_OK)
    {
        platform::TcpSocket::Close(sock);
        return -1;
    }
    return sock;
}

bool SendAll(int sock, const std::vector<uint8_t>& bytes)
{
    size_t done = 0;
    while (done < bytes.size())
    {
        const int n = platform::TcpSocket::Send(sock, bytes.data() + done, static_cast<int>(bytes.size() - done));
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads until the server has nothing more for a while; the bytes read.
size_t DrainFor(int sock, int quietMs)
{
    size_t total = 0;
    uint8_t buffer[65536];
    while (platform::TcpListener::WaitReadable(sock, quietMs) == 1)
    {
        const int n = platform::TcpSocket::Recv(sock, buffer, sizeof buffer);
        if (n <= 0)
            break;
        total += static_cast<size_t>(n);
    }
    return total;
}

} // namespace

// The server writes to a client that reads nothing; after the time limit that client is
// let go and the next one is served.
TEST(LoopbackServerThreads, AClientThatStopsReadingDoesNotStallTheServer)
{
    LoopbackServer server;
    ASSERT_TRUE(server.IsListening());
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    const int silent = ConnectTo(server);
    ASSERT_GE(silent, 0);
    ASSERT_TRUE(server.WaitForConnections(1, 5000));
    // Far more than the socket buffers hold.
    const std::vector<uint8_t> chunk(64 * 1024, 0x5A);
    for (int i = 0; i < 512; ++i)
        server.Push(chunk);

    // The next client reads what it is sent (the pushes left over) and asks something.
    const int next = ConnectTo(server);
    ASSERT_GE(next, 0);
    ASSERT_TRUE(SendAll(next, {0x7D, 0x00}));
    bool answered = false;
    for (int round = 0; round < 600 && !answered; ++round)
    {
        DrainFor(next, 20);
        answered = server.WaitForPacket(0x007D, 30);
    }
    EXPECT_TRUE(answered) << "the server is still writing to the silent client";
    platform::TcpSocket::Close(next);
    platform::TcpSocket::Close(silent);
    server.Stop();
}

// Pushes made while no client is there wait for the next one, but only up to the limit;
// the packets received are kept up to theirs, the newest last.
TEST(LoopbackServerThreads, QueuedPushesAndKeptPacketsAreBounded)
{
    LoopbackServer server;
    ASSERT_TRUE(server.IsListening());
    server.SetIdMode(LoopbackServer::IdMode::Raw);
    server.Start();
    const size_t pushes = LoopbackServer::kOutboxLimit + 500;
    for (size_t i = 0; i < pushes; ++i)
        server.Push({0x7F, 0x00, 1, 2, 3, 4});
    EXPECT_FALSE(server.HasClient());

    const int client = ConnectTo(server);
    ASSERT_GE(client, 0);
    EXPECT_EQ(DrainFor(client, 1000), LoopbackServer::kOutboxLimit * 6);
    EXPECT_TRUE(server.HasClient());

    std::vector<uint8_t> many;
    const size_t sent = LoopbackServer::kKeptPackets + 300;
    for (size_t i = 0; i < sent; ++i)
        many.insert(many.end(), {0x60, 0x03, static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 0, 0});
    ASSERT_TRUE(SendAll(client, many));
    // Wait until the last packet sent was read.
    const auto isLast = [=](const LoopbackServer::Packet& p) {
        return p.bytes[2] == static_cast<uint8_t>(sent - 1) && p.bytes[3] == static_cast<uint8_t>((sent - 1) >> 8);
    };
    for (int wait = 0; wait < 1000; ++wait)
    {
        const std::vector<LoopbackServer::Packet> now = server.Received();
        if (!now.empty() && isLast(now.back()))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::vector<LoopbackServer::Packet> kept = server.Received();
    EXPECT_EQ(kept.size(), LoopbackServer::kKeptPackets);
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(isLast(kept.back()));
    platform::TcpSocket::Close(client);
    server.Stop();
}

// How client bytes are cut into packets: fixed lengths from the table, variable lengths
// from the packet, ids mixed with the client's key, and lengths no packet can have.
TEST(LoopbackServerFrames, FramesPacketsByTheLengthTable)
{
    using Frame = LoopbackServer::Frame;
    struct Case
    {
        std::vector<uint8_t> bytes;
        int key;
        Frame::Kind kind;
        uint16_t id;
        size_t size;
    };
    const Case cases[] = {
        {{0x7D}, 0, Frame::Partial, 0, 0},
        {{0x7D, 0x00}, 0, Frame::Whole, 0x007D, 2},
        {{0x7F, 0x00, 1, 2, 3}, 0, Frame::Partial, 0x007F, 6},
        {{0x8E, 0x00, 6, 0, 'h', 'i', 'x'}, 0, Frame::Whole, 0x008E, 6},
        {{0x8E, 0x00, 2, 0}, 0, Frame::Broken, 0x008E, 2},
        {{0x8E, 0x00, 9}, 0, Frame::Partial, 0x008E, 0},
        {{0x7D ^ 0x34, 0x00 ^ 0x12, 0, 0}, 0x1234, Frame::Whole, 0x007D, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const Frame frame = LoopbackServer::NextFrame(c.bytes, c.key);
        EXPECT_EQ(frame.kind, c.kind);
        if (c.kind != Frame::Partial || c.bytes.size() >= 2)
        {
            EXPECT_EQ(frame.id, c.id);
        }
        if (c.kind == Frame::Whole)
        {
            EXPECT_EQ(frame.size, c.size);
        }
    }
}
