#include "app/login/CLoginMode.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketWriter.h"
#include "platform/time/Clock.h"

#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ManualClock.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{

// How the login mode must end up after a hostile character server.
enum class End
{
    // The server hangs up: the mode says the connection closed (box 2) and goes back to
    // the login window.
    Closed,
    // The server keeps the connection, but the stream can't be framed: the mode drops it,
    // says the connection closed (box 2) and goes back to the login window.
    Broken,
    // Nothing is wrong enough to give up on: the mode keeps the bytes it holds and waits
    // until the character server's 80 seconds run out (box 1, back to the login window).
    Waits,
};

struct HostileCase
{
    const char* name;
    std::vector<uint8_t> bytes;
    End end;
    int heldBytes = 0;    // Waits: the bytes still queued while the mode waits
    int pageRequests = 0; // Waits: the page requests the mode sends in answer
};

std::vector<uint8_t> RandomBytes(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<uint8_t> v(n);
    for (auto& b : v)
        b = static_cast<uint8_t>(rng());
    return v;
}

std::vector<uint8_t> Repeat(const std::vector<uint8_t>& one, size_t times)
{
    std::vector<uint8_t> v;
    for (size_t i = 0; i < times; ++i)
        v.insert(v.end(), one.begin(), one.end());
    return v;
}

class LoginHostileStreamThreads : public testing::TestWithParam<HostileCase>
{
protected:
    LoginTestEnvironment env;
};

} // namespace

TEST_P(LoginHostileStreamThreads, EndInAKnownStateWithoutCrashOrHang)
{
    const HostileCase& c = GetParam();
    testsupport::ManualClock clock(1000);
    LoopbackServer server;
    server.OnConnect([&c](LoopbackServer::Session& s) {
        s.Send({0x81, 0x84, 0x1E, 0x00}); // the account id the entry expects first
        s.Send(c.bytes);
        if (c.end == End::Closed)
            s.Close();
    });
    server.Start();
    g_charServerAddr.SetIp("127.0.0.1");
    g_charServerAddr.port = server.Port();
    const auto pageRequests = [&server] {
        int n = 0;
        for (const LoopbackServer::Packet& p : server.Received())
            n += p.id == 0x09A1;
        return n;
    };

    CLoginMode mode;
    mode.OnInit("login.rsw");
    mode.SendMsg(CLoginMode::LOGIN_MSG_SET_STATE, 5);
    CVelConnection* conn = InstanceCVelConnection();
    int largestQueue = 0;
    // Frames run until the mode gives up, or until everything it waits on has arrived.
    const bool settled = WaitUntil(
        [&]
        {
            mode.RunPass();
            largestQueue = std::max(largestQueue, conn->GetRecvSize());
            if (mode.GetPendingState() == 3)
                return true;
            return c.end == End::Waits && conn->GetRecvSize() == c.heldBytes &&
                   pageRequests() >= c.pageRequests;
        });
    ASSERT_TRUE(settled) << c.name;
    EXPECT_LE(largestQueue, 1 << 20) << c.name;

    if (c.end == End::Waits)
    {
        EXPECT_NE(mode.GetPendingState(), 3) << c.name;
        EXPECT_TRUE(env.windows.boxes.empty()) << c.name;
        EXPECT_TRUE(conn->IsOpen()) << c.name;
        EXPECT_EQ(pageRequests(), c.pageRequests) << c.name;
        clock.Advance(80001);
        mode.RunPass();
        EXPECT_EQ(mode.GetPendingState(), 3) << c.name;
        EXPECT_FALSE(conn->IsOpen()) << c.name;
        EXPECT_EQ(env.windows.BoxIds(), std::vector<int>{1}) << c.name;
        return;
    }
    EXPECT_FALSE(conn->IsOpen()) << c.name;
    ASSERT_FALSE(env.windows.boxes.empty()) << c.name;
    EXPECT_EQ(env.windows.BoxIds().back(), 2) << c.name;
    if (c.end == End::Broken)
        EXPECT_EQ(conn->GetRecvSize(), 0) << c.name; // the unframeable rest is dropped
    else
        EXPECT_LE(conn->GetRecvSize(), static_cast<int>(c.bytes.size())) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Streams, LoginHostileStreamThreads,
    testing::Values(HostileCase{"random", RandomBytes(70000, 7), End::Closed},
                    // Its first packet claims more than the 5,000 bytes that come.
                    HostileCase{"random-open", RandomBytes(5000, 8), End::Waits, 5000},
                    HostileCase{"length-below-header", PacketWriter(0x0B72).U16(3).Zero(8).Done(), End::Broken},
                    HostileCase{"length-below-minimum", PacketWriter(0x006B).U16(10).Zero(20).Done(), End::Broken},
                    HostileCase{"claims-more-than-sent", PacketWriter(0x0B72).U16(65535).Zero(100).Done(),
                                End::Closed},
                    HostileCase{"flood-of-two-byte-packets", Repeat(PacketWriter(0x085A).Done(), 1 << 20),
                                End::Closed},
                    // No list has more pages than 68 characters fill three at a time: 23.
                    HostileCase{"huge-page-count", PacketWriter(0x09A0).U32(0x7FFFFFFF).Done(), End::Waits, 0, 23},
                    HostileCase{"truncated-acceptance", PacketWriter(0x0AC9).U16(2000).Zero(60).Done(),
                                End::Closed}),
    [](const testing::TestParamInfo<HostileCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == '-')
                ch = '_';
        return n;
    });
