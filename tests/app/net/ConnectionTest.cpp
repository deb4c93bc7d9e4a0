#include "app/net/CReassemblyPacketMgr.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketIdGenerator.h"
#include "platform/net/TcpSocket.h"
#include "platform/time/Clock.h"
#include "tests/support/ManualClock.h"

#include "tests/support/HandResolver.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScopedRestore.h"
#include "app/net/PacketWriter.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{

class ConnectionTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(CReassemblyPacketMgr::CreateInstance()); }
    void TearDown() override
    {
        conn.Disconnect();
        CReassemblyPacketMgr::DestroyInstance();
    }

    static ServerAddr Local(uint16_t port)
    {
        ServerAddr a;
        a.SetIp("127.0.0.1");
        a.port = port;
        return a;
    }

    bool ConnectTo(LoopbackServer& server)
    {
        const int before = server.ConnectionCount();
        if (!conn.Connect(Local(server.Port())))
            return false;
        g_packetIdGenerator->Step(2);
        return server.WaitForConnections(before + 1, kWaitMs);
    }

    // Keeps pumping so that sends wait for the connect to finish.
    bool PumpUntilSent()
    {
        return WaitUntil([&] {
            conn.Poll();
            return conn.GetSendSize() == 0;
        });
    }

    CVelConnection conn;
};

ServerAddr Named(const char* ip, const char* host, uint16_t port)
{
    ServerAddr a;
    a.SetIp(ip);
    a.port = 1;
    a.SetAddr((std::string(host) + ":" + std::to_string(port)).c_str());
    return a;
}

} // namespace

// The tests that run a loopback server or a lookup on another thread.
using ConnectionThreads = ConnectionTest;

TEST_F(ConnectionTest, SendDisabledLeavesPacketClockAndSequenceAlone)
{
    testsupport::ManualClock clock(500);
    g_packetIdGenerator->Step(2);
    PacketIdGenerator before = *g_packetIdGenerator;
    ScopedRestore lastSend(g_lastSendTime, 7);
    conn.m_sendDisabled = true;
    auto p = PacketWriter(0x0187).U32(1).Done();
    EXPECT_TRUE(conn.SendPacket(static_cast<int>(p.size()), p.data()));
    EXPECT_EQ(p[0], 0x87);
    EXPECT_EQ(p[1], 0x01);
    EXPECT_EQ(g_lastSendTime, 7u);
    EXPECT_EQ(g_packetIdGenerator->state, before.state);
}

TEST_F(ConnectionTest, ClosedSocketStillStampsStepsAndCountsTheDrop)
{
    testsupport::ManualClock clock(1234);
    g_packetIdGenerator->Step(2);
    PacketIdGenerator expect = *g_packetIdGenerator;
    int key = expect.Step(0);
    auto p = PacketWriter(0x8187).U32(1).Done();
    EXPECT_TRUE(conn.SendPacket(static_cast<int>(p.size()), p.data()));
    uint16_t sent = static_cast<uint16_t>(p[0] | (p[1] << 8));
    EXPECT_EQ(sent, static_cast<uint16_t>(0x8187 ^ key));
    EXPECT_TRUE(sent & 0x8000);
    EXPECT_EQ(g_lastSendTime, 1234u);
    EXPECT_EQ(g_packetIdGenerator->state, expect.state);
    EXPECT_EQ(conn.GetSendSize(), 0);
    EXPECT_EQ(conn.GetDroppedSendCount(), 1u);
}

TEST_F(ConnectionThreads, ServerReadsIdsThroughTheSharedSequence)
{
    LoopbackServer server;
    server.Start();
    ASSERT_TRUE(ConnectTo(server));
    for (uint16_t id : {0x0187, 0x0066, 0x0187})
    {
        auto p = PacketWriter(id).Zero(static_cast<size_t>(CVelConnection::GetPacketSize(id) - 2)).Done();
        conn.SendPacket(static_cast<int>(p.size()), p.data());
    }
    ASSERT_TRUE(PumpUntilSent());
    ASSERT_TRUE(server.WaitForPacket(0x0066, kWaitMs));
    ASSERT_TRUE(WaitUntil([&] { return server.Received().size() == 3; }));
    auto got = server.Received();
    EXPECT_EQ(got[0].id, 0x0187);
    EXPECT_EQ(got[1].id, 0x0066);
    EXPECT_EQ(got[2].id, 0x0187);
}

TEST_F(ConnectionThreads, HeldPacketsGoOutInOrderBeforeLaterOnes)
{
    LoopbackServer server;
    server.Start();
    ASSERT_TRUE(ConnectTo(server));
    auto first = PacketWriter(0x0436).Zero(21).Done();
    conn.SendPacket(static_cast<int>(first.size()), first.data());
    conn.SetHoldSends(true);
    for (uint8_t slot : {1, 2, 3})
    {
        auto p = PacketWriter(0x0066).U8(slot).Done();
        conn.SendPacket(static_cast<int>(p.size()), p.data());
    }
    EXPECT_EQ(conn.GetHeldSize(), 9);
    conn.SetHoldSends(false);
    auto last = PacketWriter(0x0066).U8(4).Done();
    conn.SendPacket(static_cast<int>(last.size()), last.data());
    ASSERT_TRUE(PumpUntilSent());
    ASSERT_TRUE(WaitUntil([&] { return server.Received().size() == 5; }));
    auto got = server.Received();
    EXPECT_EQ(got[0].id, 0x0436);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(got[static_cast<size_t>(i)].bytes[2], i);
}

TEST_F(ConnectionThreads, NothingIsWrittenBeforeTheNotBeforeTime)
{
    LoopbackServer server;
    server.Start();
    testsupport::ManualClock clock(10000);
    ASSERT_TRUE(ConnectTo(server));
    conn.m_notBeforeTime = clock.Now() + 1000;
    auto p = PacketWriter(0x0187).U32(5).Done();
    conn.SendPacket(static_cast<int>(p.size()), p.data());
    clock.Advance(1000);
    EXPECT_FALSE(WaitUntil([&] {
        conn.Poll();
        return conn.GetSendSize() == 0;
    }, 100));
    clock.Advance(1);
    ASSERT_TRUE(PumpUntilSent());
    EXPECT_TRUE(server.WaitForPacket(0x0187, kWaitMs));
}

TEST_F(ConnectionThreads, PeerCloseEndsTheConnectionButKeepsReceivedBytes)
{
    LoopbackServer server;
    server.OnConnect([](LoopbackServer::Session& s) {
        s.Send(PacketWriter(0x0081).U8(1).Done());
        s.Close();
    });
    server.Start();
    ASSERT_TRUE(ConnectTo(server));
    bool closed = WaitUntil([&] { return !conn.Poll(); });
    ASSERT_TRUE(closed);
    EXPECT_FALSE(conn.IsOpen());
    EXPECT_EQ(conn.GetSendSize(), 0);
    EXPECT_EQ(conn.GetHeldSize(), 0);
    EXPECT_EQ(conn.GetRecvSize(), 3);
    EXPECT_TRUE(conn.Poll());
    std::vector<uint8_t> buffer(CVelConnection::kMaxPacketSize);
    uint16_t len = 0;
    EXPECT_TRUE(conn.RecvPacket(buffer.data(), &len));
    EXPECT_EQ(len, 3);
}

TEST_F(ConnectionTest, RefusedConnectClosesWithinAFewPolls)
{
    uint16_t port;
    {
        LoopbackServer gone;
        port = gone.Port();
    }
    bool started = conn.Connect(Local(port));
    if (started)
    {
        EXPECT_TRUE(WaitUntil([&] { return !conn.Poll(); }));
    }
    EXPECT_FALSE(conn.IsOpen());
}

TEST_F(ConnectionThreads, AddressTextNamesHostAndPort)
{
    LoopbackServer server;
    server.Start();
    ASSERT_TRUE(conn.Connect(Named("203.0.113.9", "localhost", server.Port())));
    EXPECT_EQ(conn.GetRemotePort(), server.Port());
    EXPECT_TRUE(WaitUntil([&] {
        conn.Poll();
        return server.ConnectionCount() == 1;
    }));
    EXPECT_FALSE(conn.IsResolving());

    // A host part that does not resolve leaves the IP text in use, with the text's port.
    ASSERT_TRUE(conn.Connect(Named("127.0.0.1", "", server.Port())));
    EXPECT_FALSE(conn.IsResolving());
    EXPECT_TRUE(server.WaitForConnections(2, kWaitMs));
}

// The frame loop keeps polling while the resolver takes its time; packets sent meanwhile
// wait and go out in order once the name has an address.
TEST_F(ConnectionThreads, ASlowResolverHoldsNoFrameAndPacketsWaitForTheConnect)
{
    LoopbackServer server;
    server.Start();
    HandResolver resolver;
    ASSERT_TRUE(conn.Connect(Named("203.0.113.9", "login.velkaris.test", server.Port())));
    g_packetIdGenerator->Step(2);
    EXPECT_TRUE(conn.IsOpen());
    EXPECT_TRUE(conn.IsResolving());
    ASSERT_TRUE(resolver.WaitForQuestion("login.velkaris.test"));
    for (uint8_t slot : {1, 2})
    {
        auto p = PacketWriter(0x0066).U8(slot).Done();
        conn.SendPacket(static_cast<int>(p.size()), p.data());
    }
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_TRUE(conn.Poll());
    conn.CheckSocket();
    EXPECT_EQ(conn.GetSendSize(), 6);
    EXPECT_EQ(server.ConnectionCount(), 0);

    resolver.Answer("127.0.0.1");
    ASSERT_TRUE(PumpUntilSent());
    EXPECT_FALSE(conn.IsResolving());
    ASSERT_TRUE(WaitUntil([&] { return server.Received().size() == 2; }));
    EXPECT_EQ(server.Received()[0].bytes[2], 1);
    EXPECT_EQ(server.Received()[1].bytes[2], 2);
}

TEST_F(ConnectionThreads, AResolverOutOfTimeLeavesTheIpTextInUse)
{
    testsupport::ManualClock clock(1000);
    LoopbackServer server;
    server.Start();
    HandResolver resolver; // never answers in time
    ASSERT_TRUE(conn.Connect(Named("127.0.0.1", "stuck.velkaris.test", server.Port())));
    clock.Advance(CConnection::kResolveLimitMs);
    EXPECT_TRUE(conn.Poll());
    EXPECT_TRUE(conn.IsResolving());
    clock.Advance(1);
    EXPECT_TRUE(conn.Poll());
    EXPECT_FALSE(conn.IsResolving());
    EXPECT_TRUE(server.WaitForConnections(1, kWaitMs));
    // The late answer changes nothing.
    resolver.Answer("203.0.113.9");
    EXPECT_TRUE(conn.Poll());
    EXPECT_EQ(conn.GetRemoteAddress(), platform::TcpSocket::InetAddr("127.0.0.1"));
}

// Without an address from the name or the IP text the connect fails after the lookup:
// one pump answers false, and the caller learns that it was the connect.
TEST_F(ConnectionThreads, AConnectThatFailsAfterTheLookupIsReportedOnce)
{
    HandResolver resolver;
    ASSERT_TRUE(conn.Connect(Named("", "nowhere.velkaris.test", 7000)));
    EXPECT_TRUE(conn.Poll());
    resolver.Answer("");
    EXPECT_TRUE(WaitUntil([&] { return !conn.Poll(); }));
    EXPECT_FALSE(conn.IsOpen());
    EXPECT_TRUE(conn.TakeDeferredConnectFailure());
    EXPECT_FALSE(conn.TakeDeferredConnectFailure());
    EXPECT_TRUE(conn.Poll());
}

// A disconnect while the name is still resolving drops the lookup with the socket.
TEST_F(ConnectionThreads, DisconnectWhileResolvingDropsTheLookup)
{
    LoopbackServer server;
    server.Start();
    HandResolver resolver;
    ASSERT_TRUE(conn.Connect(Named("127.0.0.1", "late.velkaris.test", server.Port())));
    conn.Disconnect();
    EXPECT_FALSE(conn.IsResolving());
    resolver.Answer("127.0.0.1");
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_TRUE(conn.Poll());
    EXPECT_FALSE(conn.IsOpen());
    EXPECT_EQ(server.ConnectionCount(), 0);
}

TEST_F(ConnectionThreads, ConnectClosesTheEarlierSocketFirst)
{
    LoopbackServer first, second;
    first.Start();
    second.Start();
    ASSERT_TRUE(ConnectTo(first));
    ASSERT_TRUE(ConnectTo(second));
    EXPECT_TRUE(WaitUntil([&] { return first.ClosedCount() == 1; }));
}

TEST_F(ConnectionTest, RecvExactTakesAllOrNothing)
{
    uint8_t four[4] = {1, 2, 3, 4};
    conn.PushFrontRecv(3, four);
    uint8_t out[4] = {};
    EXPECT_EQ(conn.Recv(out, 4, true), 0);
    EXPECT_EQ(conn.GetRecvSize(), 3);
    EXPECT_EQ(conn.Recv(out, 4, false), 3);
    EXPECT_EQ(conn.GetRecvSize(), 0);
}

TEST_F(ConnectionTest, BadAddressTextFailsTheConnect)
{
    ServerAddr a;
    a.SetIp("not an address");
    a.port = 80;
    EXPECT_FALSE(conn.Connect(a));
    EXPECT_FALSE(conn.IsOpen());
}
