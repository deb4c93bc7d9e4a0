#include "app/login/CLoginMode.h"
#include "app/login/LoginGlobals.h"
#include "app/net/CVelConnection.h"
#include "app/net/PacketWriter.h"

#include "tests/support/LoginTestEnvironment.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <random>

namespace
{

struct HostileCase
{
    const char* name;
    std::vector<uint8_t> bytes;
    bool closeAfter;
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

class LoginHostileStreams : public testing::TestWithParam<HostileCase>
{
protected:
    LoginTestEnvironment env;
};

} // namespace

TEST_P(LoginHostileStreams, NeverCrashOrHangTheLoginMode)
{
    const HostileCase& c = GetParam();
    LoopbackServer server;
    server.OnConnect([&c](LoopbackServer::Session& s) {
        s.Send({0x81, 0x84, 0x1E, 0x00}); // the account id the entry expects first
        s.Send(c.bytes);
        if (c.closeAfter)
            s.Close();
    });
    server.Start();
    g_charServerAddr.SetIp("127.0.0.1");
    g_charServerAddr.port = server.Port();

    CLoginMode mode;
    mode.OnInit("login.rsw");
    mode.SendMsg(CLoginMode::LOGIN_MSG_SET_STATE, 5);
    int frames = 0;
    // Done once the mode gives up on the connection, or after a good while of frames.
    bool settled = WaitUntil([&] {
        mode.RunOnePass();
        ++frames;
        return mode.GetPendingState() == 3 || (frames > 2000 && !c.closeAfter);
    }, 5000);
    EXPECT_TRUE(settled) << c.name;
    EXPECT_LE(InstanceCVelConnection()->GetRecvSize(), 1 << 20) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Streams, LoginHostileStreams,
    testing::Values(HostileCase{"random", RandomBytes(70000, 7), true},
                    HostileCase{"random-open", RandomBytes(5000, 8), false},
                    HostileCase{"length-below-header", PacketWriter(0x0B72).U16(3).Zero(8).Done(), false},
                    HostileCase{"length-below-minimum", PacketWriter(0x006B).U16(10).Zero(20).Done(), false},
                    HostileCase{"claims-more-than-sent", PacketWriter(0x0B72).U16(65535).Zero(100).Done(), true},
                    HostileCase{"flood-of-two-byte-packets", Repeat(PacketWriter(0x085A).Done(), 1 << 20), true},
                    HostileCase{"huge-page-count", PacketWriter(0x09A0).U32(0x7FFFFFFF).Done(), true},
                    HostileCase{"truncated-acceptance", PacketWriter(0x0AC9).U16(2000).Zero(60).Done(), true}),
    [](const testing::TestParamInfo<HostileCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == '-')
                ch = '_';
        return n;
    });
