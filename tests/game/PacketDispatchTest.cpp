#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketReader.h"
#include "app/net/PacketWriter.h"
#include "game/mode/CGameMode.h"
#include "game/mode/GameModeGlobals.h"
#include "game/mode/GameModeHooks.h"
#include "game/packets/CPacketDispatch.h"
#include "game/packets/PacketCase.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"
#include "tests/support/ManualClock.h"
#include "ui/UIWindow.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/MapClientConnection.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{

std::vector<uint8_t> TrafficConcat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A fixed 7-byte packet (its work is set aside by the tests that send it).
std::vector<uint8_t> TrafficSevenBytes(uint32_t index)
{
    return PacketWriter(0x0A22).U16(index).U16(1).U8(1).Done();
}

// A broadcast: variable length, its text after the 4-byte head.
std::vector<uint8_t> TrafficBroadcast(const std::string& text)
{
    PacketWriter w(0x009A);
    w.LengthField();
    for (char c : text)
        w.U8(static_cast<uint8_t>(c));
    return w.Done();
}

class MapTraffic : public testing::Test
{
protected:
    void SetUp() override
    {
        server.SetIdMode(LoopbackServer::IdMode::Raw);
        server.Start();
        ASSERT_TRUE(mapclient::Connect(server));
        CPacketDispatch::Instance().ClearStubCalls();
        // The framing is watched through the stub log, so the work of the broadcast and of
        // the 7-byte packet is set aside while these tests run.
        broadcastWork = CPacketDispatch::Instance().GetHandler(0x009A);
        CPacketDispatch::Instance().SetHandler(0x009A, nullptr);
        sevenBytesWork = CPacketDispatch::Instance().GetHandler(0x0A22);
        CPacketDispatch::Instance().SetHandler(0x0A22, nullptr);
    }
    void TearDown() override
    {
        CPacketDispatch::Instance().SetHandler(0x009A, broadcastWork);
        CPacketDispatch::Instance().SetHandler(0x0A22, sevenBytesWork);
        mapclient::Close();
    }

    // The server sends bytes; once they are all in the client's queue a frame polls.
    void Deliver(const std::vector<uint8_t>& bytes, int queued)
    {
        server.Push(bytes);
        ASSERT_TRUE(server.WaitPushed(2000));
        ASSERT_TRUE(mapclient::PumpUntilQueued(queued));
        mode.PollNetwork();
    }
    std::vector<uint16_t> Dispatched() const
    {
        std::vector<uint16_t> ids;
        for (const auto& call : CPacketDispatch::Instance().StubCalls())
            ids.push_back(call.id);
        return ids;
    }
    std::vector<uint16_t> ClientSent()
    {
        mapclient::PumpUntil([] { return InstanceCVelConnection()->GetSendSize() == 0; });
        std::vector<uint16_t> ids;
        for (const auto& p : server.Received())
            ids.push_back(p.id);
        return ids;
    }

    LoopbackServer server;
    CGameMode mode;
    CPacketDispatch::Handler broadcastWork;
    CPacketDispatch::Handler sevenBytesWork;
};

} // namespace

TEST(PacketDispatchTable, KnowsEveryIdOfTheGameTrafficAndNothingElse)
{
    std::map<PacketCase::Kind, int> kinds;
    for (size_t i = 0; i < kPacketCaseCount; ++i)
    {
        ++kinds[kPacketCases[i].kind];
        if (i > 0)
        {
            ASSERT_LT(kPacketCases[i - 1].id, kPacketCases[i].id);
        }
    }
    EXPECT_EQ(kPacketCaseCount, 807u);
    EXPECT_EQ(kinds[PacketCase::REPLY], 84);
    EXPECT_EQ(kinds[PacketCase::IGNORED], 33);
    EXPECT_EQ(kinds[PacketCase::SERVICE], 12);
    EXPECT_EQ(kinds[PacketCase::HANDLER] + kinds[PacketCase::SERVICE], 450);

    const CPacketDispatch& d = CPacketDispatch::Instance();
    struct Case
    {
        int id;
        PacketCase::Kind kind; // UNKNOWN: no case
    };
    const Case cases[] = {
        {0x0072, PacketCase::UNKNOWN}, {0x0073, PacketCase::INLINE},   {0x0BBE, PacketCase::IGNORED},
        {0x0BBF, PacketCase::UNKNOWN}, {0x085A, PacketCase::REPLY},    {0x0883, PacketCase::REPLY},
        {0x0884, PacketCase::UNKNOWN}, {0x0940, PacketCase::REPLY},    {0x0080, PacketCase::HANDLER},
        {0x0074, PacketCase::UNKNOWN}, {0x8073, PacketCase::UNKNOWN},  {0xFFFF, PacketCase::UNKNOWN},
        {0x01C7, PacketCase::SERVICE}, {0x0A8D, PacketCase::UNPACKED},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const PacketCase* found = d.Find(c.id);
        EXPECT_EQ(found ? found->kind : PacketCase::UNKNOWN, c.kind);
    }
    EXPECT_STREQ(d.Find(0x0091)->handler, "CGameMode::RecvMapChange");
}

// Every id the dispatch hands to a handler or a service has that work installed at start-up:
// none of them ends in the log of packets that have no work yet.
TEST(PacketDispatchTable, EveryHandledIdHasItsWorkInstalled)
{
    const CPacketDispatch& d = CPacketDispatch::Instance();
    for (size_t i = 0; i < kPacketCaseCount; ++i)
    {
        const PacketCase& c = kPacketCases[i];
        if (c.kind == PacketCase::HANDLER || c.kind == PacketCase::SERVICE)
        {
            EXPECT_TRUE(d.HasHandler(c.id)) << std::hex << "0x" << c.id << " " << (c.handler ? c.handler : "");
        }
    }
}

TEST_F(MapTraffic, TwoWholePacketsAreDispatchedAndTheHalfThirdWaits)
{
    const auto third = TrafficSevenBytes(3);
    Deliver(TrafficConcat({TrafficSevenBytes(1), TrafficBroadcast("hello"), std::vector<uint8_t>(third.begin(), third.begin() + 4)}), 7 + 9 + 4);
    EXPECT_EQ(Dispatched(), (std::vector<uint16_t>{0x0A22, 0x009A}));
    EXPECT_EQ(InstanceCVelConnection()->GetRecvSize(), 4);

    Deliver(std::vector<uint8_t>(third.begin() + 4, third.end()), 7);
    EXPECT_EQ(Dispatched(), (std::vector<uint16_t>{0x0A22, 0x009A, 0x0A22}));
    EXPECT_EQ(InstanceCVelConnection()->GetRecvSize(), 0);
}

TEST_F(MapTraffic, ThePlayTimeNoticeShowsEachWholeHourOnceInTheSameBalloon)
{
    testsupport::ManualClock clock{50000000};
    ScopedRestore<uint32_t> start{g_playStartTime, 50000000 - 59 * 60000};
    ScopedRestore<int> shownHours{g_playHoursShown, 0};
    UIWindow balloon;
    std::vector<int> hours;
    std::vector<UIWindow*> given;
    ScopedRestore<GameModeHooks> hooks{g_gameModeHooks, g_gameModeHooks};
    g_gameModeHooks.showPlayTimeNotice = [&](UIWindow* shown, int h) {
        hours.push_back(h);
        given.push_back(shown);
        return &balloon;
    };
    mode.PollNetwork();
    EXPECT_TRUE(hours.empty()) << "59 minutes";
    clock.Advance(60000);
    mode.PollNetwork();
    mode.PollNetwork();
    EXPECT_EQ(hours, (std::vector<int>{1}));
    EXPECT_EQ(mode.m_playTimeBalloonTime, clock.Now());
    clock.Advance(3600000);
    mode.PollNetwork();
    EXPECT_EQ(hours, (std::vector<int>{1, 2}));
    EXPECT_EQ(given, (std::vector<UIWindow*>{nullptr, &balloon}));
    mode.m_playTimeBalloon = nullptr;
}

TEST_F(MapTraffic, ReplyOnlyIdsAreAnsweredWithTheirIdPlusTwoAndForty)
{
    Deliver(TrafficConcat({PacketWriter(0x085A).Done(), PacketWriter(0x0940).Done(), PacketWriter(0x0BBE).U32(9).Done()}),
            2 + 2 + 6);
    ASSERT_TRUE(mapclient::PumpUntil([this] { return server.WaitForPacket(0x096A, 0); }));
    EXPECT_EQ(ClientSent(), (std::vector<uint16_t>{0x0884, 0x096A}));
    EXPECT_TRUE(Dispatched().empty()); // the ignored id did nothing either
}

TEST_F(MapTraffic, AnUnknownIdDropsWhatWasReceivedButKeepsWhatWaitsToBeSent)
{
    CVelConnection* connection = InstanceCVelConnection();
    connection->SetHoldSends(true);
    uint8_t held[2] = {0x7D, 0x00};
    connection->SendPacket(2, held);
    ASSERT_EQ(connection->GetHeldSize(), 2);

    Deliver(TrafficConcat({TrafficSevenBytes(1), PacketWriter(0x0BBF).Zero(10).Done(), TrafficSevenBytes(2), TrafficSevenBytes(3)}), 7 + 12 + 14);
    EXPECT_EQ(Dispatched(), std::vector<uint16_t>{0x0A22});
    EXPECT_EQ(connection->GetRecvSize(), 0);
    EXPECT_EQ(connection->GetHeldSize(), 2);
    EXPECT_TRUE(connection->IsOpen());

    // The stream goes on with the next packet the server sends.
    Deliver(TrafficSevenBytes(4), 7);
    EXPECT_EQ(Dispatched(), (std::vector<uint16_t>{0x0A22, 0x0A22}));
    connection->SetHoldSends(false);
}

TEST_F(MapTraffic, TheLoadedMapAnswerFreesTheHotkeysAndDropsTheSendsHeldSoFar)
{
    CVelConnection* connection = InstanceCVelConnection();
    g_sessionMgr.SetStateFlag({5, 1, 0});
    connection->SetHoldSends(true);
    uint8_t held[2] = {0x7D, 0x00};
    connection->SendPacket(2, held);
    ASSERT_EQ(connection->GetHeldSize(), 2);

    Deliver(PacketWriter(0x0B1B).Done(), 2);
    // The hotkeys read entry 5 of the client state: free again.
    EXPECT_EQ(g_sessionMgr.GetStateFlag(5), 0);
    EXPECT_EQ(connection->GetHeldSize(), 0);
    // Releasing the hold later sends nothing of what was held: a request made after it
    // is the first the server gets.
    connection->SetHoldSends(false);
    mode.SendMsg(121, 0xBEEF);
    ASSERT_TRUE(mapclient::PumpUntil([this] { return server.WaitForPacket(0x0178, 0); }));
    EXPECT_EQ(ClientSent(), std::vector<uint16_t>{0x0178});
}

TEST_F(MapTraffic, TheRawAccountIdAheadOfTheFirstPacketIsSkipped)
{
    ScopedRestore<int> expect(g_expectAccountIdEcho, 1);
    Deliver({0x01, 0x02, 0x03}, 3); // three bytes: nothing read yet
    EXPECT_EQ(g_expectAccountIdEcho, 1);
    EXPECT_EQ(InstanceCVelConnection()->GetRecvSize(), 3);

    Deliver(TrafficConcat({{0x04}, TrafficSevenBytes(1)}), 8); // the id is whole: taken, and nothing else this frame
    EXPECT_EQ(g_expectAccountIdEcho, 0);
    EXPECT_TRUE(Dispatched().empty());
    mode.PollNetwork();
    EXPECT_EQ(Dispatched(), std::vector<uint16_t>{0x0A22});
}

TEST_F(MapTraffic, ALengthBelowTheHeadEndsTheFrameInsteadOfLoopingOnIt)
{
    g_lastRecvTime = 0;
    Deliver(TrafficConcat({TrafficSevenBytes(1), {0x9A, 0x00, 0x02, 0x00}, TrafficSevenBytes(2)}), 7 + 4 + 7);
    EXPECT_EQ(Dispatched(), std::vector<uint16_t>{0x0A22});
    EXPECT_EQ(InstanceCVelConnection()->GetRecvSize(), 0);
    EXPECT_NE(g_lastRecvTime, 0u);
}

TEST_F(MapTraffic, AShortPacketReadsZerosPastItsEndNotTheBytesOfTheOneBefore)
{
    std::vector<uint32_t> seen;
    CPacketDispatch& d = CPacketDispatch::Instance();
    d.SetHandler(0x009A, [&seen](CGameMode&, const PacketReader& p) {
        seen.push_back(p.U32(8));
        seen.push_back(g_packetBuffer[8] | g_packetBuffer[9] << 8 | g_packetBuffer[10] << 16 |
                       static_cast<uint32_t>(g_packetBuffer[11]) << 24);
    });
    Deliver(TrafficConcat({TrafficBroadcast("AAAAAAAAAAAA"), TrafficBroadcast("B")}), 16 + 5);
    d.SetHandler(0x009A, nullptr);
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x41414141, 0x41414141, 0, 0}));
}
