#include "app/net/CReassemblyPacketMgr.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketIdGenerator.h"
#include "platform/time/Clock.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/ScopedRestore.h"
#include "app/net/PacketWriter.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <cstdio>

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

} // namespace

TEST_F(ConnectionTest, SendDisabledLeavesPacketClockAndSequenceAlone)
{
    platform::ManualClock clock(500);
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
    platform::ManualClock clock(1234);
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

TEST_F(ConnectionTest, ServerReadsIdsThroughTheSharedSequence)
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

TEST_F(ConnectionTest, HeldPacketsGoOutInOrderBeforeLaterOnes)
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

TEST_F(ConnectionTest, NothingIsWrittenBeforeTheNotBeforeTime)
{
    LoopbackServer server;
    server.Start();
    platform::ManualClock clock(10000);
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

TEST_F(ConnectionTest, PeerCloseEndsTheConnectionButKeepsReceivedBytes)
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

TEST_F(ConnectionTest, AddressTextNamesHostAndPort)
{
    LoopbackServer server;
    server.Start();
    char text[64];
    std::snprintf(text, sizeof text, "localhost:%u", server.Port());
    ServerAddr a;
    a.SetIp("203.0.113.9");
    a.port = 1;
    a.SetAddr(text);
    ASSERT_TRUE(conn.Connect(a));
    EXPECT_EQ(conn.GetRemotePort(), server.Port());
    EXPECT_TRUE(server.WaitForConnections(1, kWaitMs));

    // A host part that does not resolve leaves the IP text in use, with the text's port.
    std::snprintf(text, sizeof text, ":%u", server.Port());
    a.SetIp("127.0.0.1");
    a.SetAddr(text);
    ASSERT_TRUE(conn.Connect(a));
    EXPECT_TRUE(server.WaitForConnections(2, kWaitMs));
}

TEST_F(ConnectionTest, ConnectClosesTheEarlierSocketFirst)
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
