#include "app/net/CVelConnection.h"

#include "app/net/PacketWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{

struct Framer
{
    CVelConnection conn;
    std::vector<uint8_t> buffer = std::vector<uint8_t>(CVelConnection::kMaxPacketSize + 1);

    void Feed(const std::vector<uint8_t>& bytes)
    {
        // Injected at the front of an empty queue, so it reads like received bytes.
        std::vector<uint8_t> all(static_cast<size_t>(conn.GetRecvSize()));
        conn.Recv(all.data(), static_cast<int>(all.size()), true);
        all.insert(all.end(), bytes.begin(), bytes.end());
        conn.PushFrontRecv(static_cast<int>(all.size()), all.data());
    }
    bool Next(uint16_t& len) { return conn.RecvPacket(buffer.data(), &len); }
};

} // namespace

TEST(PacketFraming, WaitsForTheWholeFixedLengthPacket)
{
    Framer f;
    uint16_t len = 0;
    f.Feed({0x64});
    EXPECT_FALSE(f.Next(len));
    EXPECT_EQ(f.conn.GetRecvSize(), 1);

    std::vector<uint8_t> login = PacketWriter(0x0064).Zero(53).Done();
    Framer g;
    g.Feed(std::vector<uint8_t>(login.begin(), login.end() - 1));
    EXPECT_FALSE(g.Next(len));
    EXPECT_EQ(g.conn.GetRecvSize(), 54);
    g.Feed({login.back()});
    ASSERT_TRUE(g.Next(len));
    EXPECT_EQ(len, 55);
    EXPECT_EQ(g.conn.GetRecvSize(), 0);
    EXPECT_EQ(CVelConnection::GetPacketId(g.buffer.data()), 0x0064);
}

TEST(PacketFraming, VariableAndUnknownIdsUseTheirLengthField)
{
    struct Case
    {
        uint16_t id;
        uint16_t length;
    };
    for (Case c : {Case{0x0069, 47}, Case{0x02BF, 9}, Case{0x0C00, 6}, Case{0x0B72, 4}})
    {
        Framer f;
        uint16_t len = 0;
        std::vector<uint8_t> p = PacketWriter(c.id).LengthField().Zero(c.length - 4u).Done();
        f.Feed({p[0], p[1], p[2]});
        EXPECT_FALSE(f.Next(len)) << std::hex << c.id;
        f.Feed(std::vector<uint8_t>(p.begin() + 3, p.end()));
        ASSERT_TRUE(f.Next(len)) << std::hex << c.id;
        EXPECT_EQ(len, c.length);
        EXPECT_EQ(f.conn.GetRecvSize(), 0);
    }
}

TEST(PacketFraming, FramesBackToBackPacketsInOrder)
{
    Framer f;
    std::vector<uint8_t> bytes = PacketWriter(0x0081).U8(2).Done();
    auto second = PacketWriter(0x01F1).LengthField().Text("hello", 5).Done();
    bytes.insert(bytes.end(), second.begin(), second.end());
    f.Feed(bytes);
    uint16_t len = 0;
    ASSERT_TRUE(f.Next(len));
    EXPECT_EQ(len, 3);
    EXPECT_EQ(f.buffer[2], 2);
    ASSERT_TRUE(f.Next(len));
    EXPECT_EQ(len, 9);
    EXPECT_EQ(CVelConnection::GetPacketId(f.buffer.data()), 0x01F1);
    EXPECT_FALSE(f.Next(len));
}

TEST(PacketFraming, LengthsBelowTheHeaderOrTheMinimumBreakTheStream)
{
    struct Case
    {
        uint16_t id;
        uint16_t length;
    };
    // 0x0C00 unknown with lengths 0..3, 0x0069 below its minimum of 47.
    for (Case c : {Case{0x0C00, 0}, Case{0x0C00, 2}, Case{0x0C00, 3}, Case{0x0069, 4}, Case{0x0069, 46},
                   Case{0x0B72, 3}})
    {
        Framer f;
        std::vector<uint8_t> bytes = PacketWriter(c.id).U16(c.length).Zero(60).Done();
        f.Feed(bytes);
        uint16_t len = 0;
        EXPECT_FALSE(f.Next(len)) << std::hex << c.id << " " << c.length;
        EXPECT_EQ(f.conn.GetRecvSize(), 0);
        EXPECT_FALSE(f.Next(len));
        // The mode hears of it once through the next poll, then the closed socket is quiet.
        EXPECT_FALSE(f.conn.Poll());
        EXPECT_TRUE(f.conn.Poll());
    }
}

// A replay interface event keeps its length after its event type: the event is framed
// by that word, not by the type, and one too short for its own header breaks the stream.
TEST(PacketFraming, InterfaceEventsCarryTheirLengthAfterTheEventType)
{
    Framer f;
    std::vector<uint8_t> bytes = PacketWriter(0x08AE).U16(900).U16(26).U32(33).U32(179).Zero(12).Done();
    ASSERT_EQ(bytes.size(), 26u);
    const auto next = PacketWriter(0x0081).U8(2).Done();
    bytes.insert(bytes.end(), next.begin(), next.end());
    f.Feed(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 5));
    uint16_t len = 0;
    EXPECT_FALSE(f.Next(len));
    f.Feed(std::vector<uint8_t>(bytes.begin() + 5, bytes.begin() + 25));
    EXPECT_FALSE(f.Next(len));
    f.Feed(std::vector<uint8_t>(bytes.begin() + 25, bytes.end()));
    ASSERT_TRUE(f.Next(len));
    EXPECT_EQ(len, 26);
    EXPECT_EQ(f.buffer[2], 0x84); // 900
    ASSERT_TRUE(f.Next(len));
    EXPECT_EQ(len, 3);
    EXPECT_EQ(CVelConnection::GetPacketId(f.buffer.data()), 0x0081);

    for (uint16_t length : {0, 5})
    {
        Framer g;
        g.Feed(PacketWriter(0x08AE).U16(900).U16(length).Zero(30).Done());
        EXPECT_FALSE(g.Next(len)) << length;
        EXPECT_EQ(g.conn.GetRecvSize(), 0) << length;
    }
}

TEST(PacketFraming, RandomStreamsNeverOverrunOrLoop)
{
    std::mt19937 rng(1234);
    for (int round = 0; round < 300; ++round)
    {
        Framer f;
        std::vector<uint8_t> bytes(static_cast<size_t>(rng() % 3000));
        for (auto& b : bytes)
            b = static_cast<uint8_t>(rng());
        // Many streams start with a real id so the length paths are reached.
        if (bytes.size() >= 2 && round % 2)
        {
            bytes[0] = 0x69;
            bytes[1] = 0x00;
        }
        f.Feed(bytes);
        uint16_t len = 0;
        int total = 0;
        int packets = 0;
        while (f.Next(len))
        {
            ASSERT_GE(len, 2);
            total += len;
            ASSERT_LE(++packets, 3000);
        }
        EXPECT_LE(total, static_cast<int>(bytes.size()));
    }
}

// The bytes of the packets handed out are cleared by the connection's next poll, open or
// not, and nothing still waiting to be framed is touched.
TEST(PacketFraming, FramedPacketsAreClearedByTheNextPoll)
{
    class Exposed : public CVelConnection
    {
    public:
        int64_t Count(uint8_t byte) const
        {
            return std::count(m_recvQueue.Storage().begin(), m_recvQueue.Storage().end(), byte);
        }
    };
    Exposed conn;
    std::vector<uint8_t> bytes = PacketWriter(0x0064).Zero(53).Done();
    std::fill(bytes.begin() + 2, bytes.end(), 0xA5);
    const std::vector<uint8_t> next = PacketWriter(0x0064).Zero(53).Done();
    bytes.insert(bytes.end(), next.begin(), next.end() - 1); // the second one not whole yet
    conn.PushFrontRecv(static_cast<int>(bytes.size()), bytes.data());
    std::vector<uint8_t> packet(CVelConnection::kMaxPacketSize);
    uint16_t len = 0;
    ASSERT_TRUE(conn.RecvPacket(packet.data(), &len));
    ASSERT_EQ(len, 55);
    EXPECT_FALSE(conn.RecvPacket(packet.data(), &len));
    EXPECT_EQ(conn.Count(0xA5), 53);
    EXPECT_TRUE(conn.Poll());
    EXPECT_EQ(conn.Count(0xA5), 0);
    EXPECT_EQ(conn.GetRecvSize(), 54);
    EXPECT_EQ(conn.Count(0x64), 1); // the waiting packet's id
}

// Packets of every size up to a few hundred bytes, fixed ids of each size the table has and
// an unknown id of each length, back to back: each arrives byte for byte, and nothing past
// its length is written into the caller's buffer.
TEST(PacketFraming, EveryByteOfEachPacketSizeArrivesAndNothingPastIt)
{
    std::vector<std::vector<uint8_t>> packets;
    std::vector<bool> fixedSeen(300, false);
    for (const auto& [id, e] : g_packetLengthTable.Entries())
        if (e.length >= 2 && e.length < 300 && id <= 0xFFFF && !fixedSeen[static_cast<size_t>(e.length)] &&
            CVelConnection::IsFixedLength(id) && CVelConnection::GetPacketSize(id) == e.length)
        {
            fixedSeen[static_cast<size_t>(e.length)] = true;
            packets.push_back(PacketWriter(static_cast<uint16_t>(id)).Zero(static_cast<size_t>(e.length) - 2).Done());
        }
    for (size_t length = 4; length < 300; ++length)
        packets.push_back(PacketWriter(0x0C00).LengthField().Zero(length - 4).Done());
    std::vector<uint8_t> stream;
    uint8_t fill = 1;
    for (std::vector<uint8_t>& p : packets)
    {
        const size_t from = CVelConnection::IsFixedLength(CVelConnection::GetPacketId(p.data())) ? 2 : 4;
        for (size_t i = from; i < p.size(); ++i)
            p[i] = fill = static_cast<uint8_t>(fill % 250 + 1);
        stream.insert(stream.end(), p.begin(), p.end());
    }
    ASSERT_GT(packets.size(), 330u);
    Framer f;
    f.Feed(stream);
    for (const std::vector<uint8_t>& p : packets)
    {
        std::fill(f.buffer.begin(), f.buffer.end(), 0xEE);
        uint16_t len = 0;
        ASSERT_TRUE(f.Next(len)) << p.size();
        ASSERT_EQ(len, p.size());
        EXPECT_TRUE(std::equal(p.begin(), p.end(), f.buffer.begin())) << "a packet of " << p.size() << " bytes";
        EXPECT_TRUE(std::all_of(f.buffer.begin() + len, f.buffer.begin() + len + 64, [](uint8_t b) { return b == 0xEE; }))
            << "written past a packet of " << p.size() << " bytes";
    }
    uint16_t len = 0;
    EXPECT_FALSE(f.Next(len));
    EXPECT_EQ(f.conn.GetRecvSize(), 0);
}
