// What the local servers keep between runs, as a player meets it: a character made in one
// run is in the next run's character list, and the money and the bag after a purchase are
// what the map entry of the next run hands out. A save file that does not read is put aside
// with a message and the servers start afresh.
#include "tools/localserver/SampleSaveFile.h"

#include "app/login/CLoginRequest.h"
#include "app/net/PacketIdGenerator.h"
#include "app/net/PacketWriter.h"
#include "platform/net/TcpSocket.h"
#include "tests/support/ScopedTempFolder.h"
#include "tools/localserver/GuideShop.h"
#include "tools/localserver/LocalServers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{

using platform::TcpSocket;

// One connection to a server as the client makes it: each packet's id goes out through the
// packet-id sequence the client resets on connecting. Reads what comes back until `until`
// is among it (or ten seconds pass) and returns it all.
std::vector<uint8_t> SaveTalk(uint16_t port, const std::vector<std::vector<uint8_t>>& packets,
                              const std::vector<uint8_t>& until)
{
    std::vector<uint8_t> got;
    const int sock = TcpSocket::Open();
    if (sock == platform::kInvalidSocket)
        return got;
    if (TcpSocket::Connect(sock, TcpSocket::InetAddr("127.0.0.1"), port) == platform::NET_OK)
    {
        PacketIdGenerator ids{};
        ids.Step(1);
        for (std::vector<uint8_t> p : packets)
        {
            const int key = ids.Step(0);
            p[0] = static_cast<uint8_t>(p[0] ^ key);
            p[1] = static_cast<uint8_t>(p[1] ^ (key >> 8));
            TcpSocket::Send(sock, p.data(), static_cast<int>(p.size()));
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::search(got.begin(), got.end(), until.begin(), until.end()) == got.end() &&
               std::chrono::steady_clock::now() < deadline)
        {
            if (TcpSocket::PollReadable(sock) != 1)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            uint8_t buffer[4096];
            const int n = TcpSocket::Recv(sock, buffer, sizeof buffer);
            if (n <= 0)
                break;
            got.insert(got.end(), buffer, buffer + n);
        }
    }
    TcpSocket::Close(sock);
    return got;
}

bool SaveHas(const std::vector<uint8_t>& bytes, const std::vector<uint8_t>& part)
{
    return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

std::vector<uint8_t> SaveName(const std::string& name)
{
    std::vector<uint8_t> bytes(name.begin(), name.end());
    bytes.push_back(0);
    return bytes;
}

// The character server's answers to the entry (0x0065): the account id, then the list.
std::vector<uint8_t> SaveCharList(LocalServers& servers, const std::vector<std::vector<uint8_t>>& after,
                                  const std::vector<uint8_t>& until)
{
    std::vector<std::vector<uint8_t>> packets{CLoginRequest::CharServerEnter(2000001, 1, 2, 1)};
    packets.insert(packets.end(), after.begin(), after.end());
    return SaveTalk(servers.CharPort(), packets, until);
}

// The map entry as the client asks for it (0x0436, then 0x007D once the map is loaded) and
// whatever follows.
std::vector<uint8_t> SaveMap(LocalServers& servers, const std::vector<std::vector<uint8_t>>& after,
                             const std::vector<uint8_t>& until)
{
    std::vector<std::vector<uint8_t>> packets{CLoginRequest::MapEnter(2000001, 150001, 1, 0, 1),
                                              PacketWriter(0x007D).Done()};
    packets.insert(packets.end(), after.begin(), after.end());
    return SaveTalk(servers.MapPort(), packets, until);
}

std::vector<uint8_t> SaveMoneyPacket(int64_t money)
{
    return PacketWriter(0x00B1).U16(20).U32(static_cast<uint32_t>(money)).Done();
}

// 0x00C8: a purchase of `amount` of `item` from the guide.
std::vector<uint8_t> SaveBuy(uint16_t amount, uint32_t item)
{
    PacketWriter p(0x00C8);
    p.LengthField().U16(amount).U32(item);
    return p.Done();
}

std::vector<uint8_t> SaveMake(const std::string& name, int slot)
{
    return PacketWriter(0x0A39)
        .Text(name, 24)
        .U8(static_cast<uint32_t>(slot))
        .U16(3)
        .U16(7)
        .U32(0)
        .U8(1)
        .Done();
}

// One run of the local servers over the folder, as the localserver program runs them.
struct SaveRun
{
    explicit SaveRun(const ScopedTempFolder& folder) : save(folder / SampleSaveFile::kFileName)
    {
        save.TakeUp(servers, err);
        servers.Start();
    }
    // What the program's loop does every tenth of a second.
    void Tick()
    {
        servers.Tick(false);
        save.KeepChanges(servers, err);
    }
    LocalServers servers;
    SampleSaveFile save;
    std::ostringstream err;
};

TEST(SampleSaveFile, ACharacterMadeAndTheMoneyAndBagAfterAPurchaseStayForTheNextRun)
{
    ScopedTempFolder folder;
    const GuideShop::Goods& dewberry = GuideShop::kGoods[0];
    const int64_t after = GuideShop::kStartMoney - 3 * dewberry.price;
    {
        SaveRun first(folder);
        ASSERT_TRUE(first.servers.Listening());
        // Nothing made or earned yet: the first run starts from the sample's start.
        EXPECT_TRUE(SaveHas(SaveMap(first.servers, {}, SaveMoneyPacket(GuideShop::kStartMoney)),
                            SaveMoneyPacket(GuideShop::kStartMoney)));
        const std::vector<uint8_t> made = SaveCharList(first.servers, {SaveMake("Wren", 2)}, {0x6F, 0x0B});
        ASSERT_TRUE(SaveHas(made, SaveName("Wren")));
        first.Tick();
        const std::vector<uint8_t> bought =
            SaveMap(first.servers, {SaveBuy(3, dewberry.item)}, SaveMoneyPacket(after));
        ASSERT_TRUE(SaveHas(bought, SaveMoneyPacket(after)));
        first.Tick();
        EXPECT_EQ(first.err.str(), "");
    }
    ASSERT_TRUE(std::filesystem::exists(folder / SampleSaveFile::kFileName));
    SaveRun second(folder);
    EXPECT_EQ(second.err.str(), "");
    const std::vector<uint8_t> list = SaveCharList(second.servers, {}, SaveName("Wren"));
    for (const char* name : {"Aster", "Brindle", "Wren"})
        EXPECT_TRUE(SaveHas(list, SaveName(name))) << name << " is not in the second run's list";
    const std::vector<uint8_t> entry = SaveMap(second.servers, {}, SaveMoneyPacket(after));
    EXPECT_TRUE(SaveHas(entry, SaveMoneyPacket(after))) << "the money after the purchase did not stay";
    const GuideShop::Held* berries = nullptr;
    const LocalServers::Kept kept = second.servers.Keep();
    for (const GuideShop::Held& h : kept.bag)
        if (h.item == dewberry.item)
            berries = &h;
    ASSERT_NE(berries, nullptr) << "the bought berries did not stay in the bag";
    EXPECT_EQ(berries->amount, 3);
    // The same name is still taken in the second run.
    const std::vector<uint8_t> again = SaveCharList(second.servers, {SaveMake("wren", 3)}, {0x6E, 0x00});
    EXPECT_TRUE(SaveHas(again, {0x6E, 0x00, 0x00})) << "a made name must stay taken";
}

TEST(SampleSaveFile, AFileThatDoesNotReadIsPutAsideAndTheRunStartsAfresh)
{
    static constexpr char kNoise[] = "\x13\x9f\x00\x42 not a database, only noise \xff\xfe";
    const struct
    {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"random bytes", std::string(kNoise, sizeof kNoise - 1)},
        {"an empty file", std::string()},
        {"a save with its money out of range", std::string()}, // written through SQLite below
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ScopedTempFolder folder;
        const std::string path = folder / SampleSaveFile::kFileName;
        if (std::string(c.what) == "a save with its money out of range")
        {
            // A save whose money is out of range stands for a file another program wrote.
            SampleSaveFile writer(path);
            LocalServers::Kept kept;
            kept.money = -5;
            std::string error;
            ASSERT_TRUE(writer.Save(kept, error)) << error;
        }
        else
            ASSERT_TRUE(folder.Write(SampleSaveFile::kFileName, c.bytes));
        SaveRun run(folder);
        EXPECT_NE(run.err.str().find(path), std::string::npos) << run.err.str();
        EXPECT_NE(run.err.str().find("starting afresh"), std::string::npos) << run.err.str();
        EXPECT_TRUE(std::filesystem::exists(path + ".broken"));
        EXPECT_EQ(run.servers.Keep().money, GuideShop::kStartMoney);
        EXPECT_EQ(run.servers.Keep().characters.size(), 2u);
        // The next change is kept in a new file.
        SaveCharList(run.servers, {SaveMake("Wren", 2)}, {0x6F, 0x0B});
        run.Tick();
        LocalServers::Kept read;
        std::string error;
        SampleSaveFile reader(path);
        ASSERT_EQ(reader.Load(read, error), SampleSaveFile::Loaded::Kept) << error;
        EXPECT_EQ(read.characters.size(), 3u);
    }
}

} // namespace
