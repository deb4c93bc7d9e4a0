// The local servers under several clients at once: each server answers on its own thread
// while the walkers move and the request log is read from the test's threads.
#include "tools/localserver/LocalServers.h"

#include "app/login/CLoginRequest.h"
#include "app/net/PacketIdGenerator.h"
#include "platform/net/TcpSocket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{

using platform::TcpSocket;

// The plain login as the client's first packet on a connection: its id goes out through
// the packet-id sequence the client resets on connecting.
std::vector<uint8_t> PlainLogin(const std::string& account, const std::string& typed)
{
    uint8_t field[24] = {};
    std::memcpy(field, typed.data(), std::min<size_t>(typed.size(), sizeof field));
    std::vector<uint8_t> request = CLoginRequest::AccountLogin(20, account, field, 0);
    PacketIdGenerator ids{};
    ids.Step(1);
    const int key = ids.Step(0);
    request[0] = static_cast<uint8_t>(request[0] ^ key);
    request[1] = static_cast<uint8_t>(request[1] ^ (key >> 8));
    return request;
}

// The id of the first answer the account server gives to one login, 0 when none came
// within the time.
int AnswerTo(uint16_t port, const std::vector<uint8_t>& request)
{
    const int sock = TcpSocket::Open();
    if (sock == platform::kInvalidSocket)
        return 0;
    int answer = 0;
    if (TcpSocket::Connect(sock, TcpSocket::InetAddr("127.0.0.1"), port) == platform::NET_OK &&
        TcpSocket::Send(sock, request.data(), static_cast<int>(request.size())) == static_cast<int>(request.size()))
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        uint8_t head[2] = {};
        int got = 0;
        while (got < 2 && std::chrono::steady_clock::now() < deadline)
        {
            if (TcpSocket::PollReadable(sock) != 1)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            const int n = TcpSocket::Recv(sock, head + got, 2 - got);
            if (n <= 0)
                break;
            got += n;
        }
        if (got == 2)
            answer = head[0] | head[1] << 8;
    }
    TcpSocket::Close(sock);
    return answer;
}

// The servers take one client at a time: logins follow each other on a client thread
// while the walkers move on another and the request log is read on the test's own.
TEST(LocalServersThreads, AnswerLoginsWhileTheWalkersMoveAndTheLogIsRead)
{
    LocalServers servers;
    ASSERT_TRUE(servers.Listening());
    servers.Start();
    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        while (!stop)
        {
            servers.Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });

    const std::string demo = LocalServers::kDemoAccount, password = LocalServers::kDemoPassword;
    constexpr int kRounds = 4;
    std::vector<int> answers(kRounds * 2, 0);
    std::thread client([&] {
        for (size_t i = 0; i < kRounds; ++i)
        {
            answers[i * 2] = AnswerTo(servers.AccountPort(), PlainLogin(demo, password));
            answers[i * 2 + 1] = AnswerTo(servers.AccountPort(), PlainLogin(demo, "guess"));
        }
    });
    std::vector<std::string> requests;
    for (int i = 0; i < 200; ++i)
    {
        for (std::string& r : servers.TakeRequests())
            requests.push_back(std::move(r));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    client.join();
    stop = true;
    ticker.join();

    for (size_t i = 0; i < kRounds; ++i)
    {
        // Let in with the password, refused (0x006A) without it.
        EXPECT_NE(answers[i * 2], 0) << "round " << i;
        EXPECT_NE(answers[i * 2], 0x006A) << "round " << i;
        EXPECT_EQ(answers[i * 2 + 1], 0x006A) << "round " << i;
    }
}

} // namespace
