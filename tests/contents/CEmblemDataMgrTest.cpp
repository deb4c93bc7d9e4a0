#include "app/net/CVelConnection.h"
#include "contents/CCURLMgr.h"
#include "contents/emblem/CEmblemDataMgr.h"
#include "contents/emblem/CEmblemDataUploadAsyncWork.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "session/CSessionMgr.h"
#include "session/CWebSignIn.h"
#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/FakeWebService.h"
#include "tests/support/ScopedRestore.h"
#include "tests/support/ScopedTempFolder.h"
#include "tests/support/ScopedWorkingFolder.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using json = nlohmann::json;

struct EmblemPacket
{
    uint16_t id = 0;
    int kind = -1;
    uint32_t guildId = 0;
    uint32_t version = 0;
    std::string data;
};

// Splits a run of emblem-data packets; a packet whose length field is off ends the run
// with a packet of id 0.
std::vector<EmblemPacket> SplitPackets(const std::vector<uint8_t>& bytes)
{
    auto u16 = [&](size_t at) { return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8); };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | uint32_t(u16(at + 2)) << 16); };
    std::vector<EmblemPacket> packets;
    for (size_t at = 0; at < bytes.size();)
    {
        if (bytes.size() - at < 14 || u16(at + 2) < 14 || u16(at + 2) > bytes.size() - at)
        {
            packets.push_back({});
            break;
        }
        const size_t length = u16(at + 2);
        packets.push_back({u16(at), u16(at + 4), u32(at + 6), u32(at + 10),
                           std::string(bytes.begin() + static_cast<long>(at + 14),
                                       bytes.begin() + static_cast<long>(at + length))});
        at += length;
    }
    return packets;
}

std::string Body(size_t size)
{
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>('a' + i % 26);
    return body;
}

// The bytes waiting in the client connection's receive queue, taken out.
std::vector<uint8_t> TakeReceived()
{
    CVelConnection* connection = InstanceCVelConnection();
    std::vector<uint8_t> bytes(static_cast<size_t>(connection->GetRecvSize()));
    if (!bytes.empty())
        connection->Recv(bytes.data(), static_cast<int>(bytes.size()), true);
    return bytes;
}

class CEmblemDataMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        CEmblemDataMgr::RegisterWorkClasses();
        ASSERT_TRUE(NMessageMgr::CreateInstance());
        ASSERT_TRUE(CCURLMgr::CreateInstance());
        ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
        ASSERT_TRUE(CEmblemDataMgr::CreateInstance());
        mgr = CEmblemDataMgr::GetInstance();
        CEmblemDataMgr::Hooks hooks;
        hooks.sendPacket = [this](std::vector<uint8_t>& packet) { sent.push_back(packet); };
        hooks.showMessage = [this](int msgId) { messages.push_back(msgId); };
        mgr->SetHooks(std::move(hooks));
        InstanceCVelConnection()->ResetQueues();
        const unsigned char token[16] = {'e', 'm', 'b', 'l', 'e', 'm', '-', 't', 'o', 'k', 'e', 'n', '0', '0', '0', '1'};
        g_webSignIn.Set(token, sizeof token, false);
    }
    void TearDown() override
    {
        CAsyncWorkMgr::DestroyInstance();
        CEmblemDataMgr::DestroyInstance();
        CCURLMgr::DestroyInstance();
        NMessageMgr::DestroyInstance();
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        InstanceCVelConnection()->ResetQueues();
        g_webSignIn.Clear();
    }

    // Once the service has answered this many requests, stops the workers (a post under
    // way ends first) and completes their works on this thread.
    bool CompleteAll(FakeWebService& service, size_t requests)
    {
        const bool answered = service.WaitForRequests(requests);
        g_asyncWorkMgr->Stop();
        g_asyncWorkMgr->ProcessResponses(1000);
        return answered;
    }

    // Starts the workers on a service answering this reply, the addresses built on it.
    std::unique_ptr<FakeWebService> Serve(const json& reply)
    {
        auto service = std::make_unique<FakeWebService>(json::array({reply}));
        if (service->IsRunning())
            mgr->SetUrls(service->BaseAddress());
        g_asyncWorkMgr->Start();
        return service;
    }

    CEmblemDataMgr* mgr = nullptr;
    std::vector<std::vector<uint8_t>> sent;
    std::vector<int> messages;
    ScopedRestore<int> account{g_sessionMgr.m_accountId, 2000001};
    ScopedRestore<std::string> world{g_sessionMgr.m_serverName, "Orvanne"};
};

TEST_F(CEmblemDataMgrTest, AReplyIsCutIntoBeginDataAndEndWithTheShortPieceFirst)
{
    const struct
    {
        size_t size;
        std::vector<size_t> pieces;
    } cases[] = {
        {0, {}}, {1, {1}}, {1010, {1010}}, {1011, {1, 1010}}, {2500, {480, 1010, 1010}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.size);
        const std::string body = Body(c.size);
        const auto packets = SplitPackets(CEmblemDataMgr::BuildEmblemPackets(body, 42, 0xA1B2C3D4));
        ASSERT_EQ(packets.size(), c.pieces.size() + 2);
        std::string joined;
        for (size_t i = 0; i < packets.size(); ++i)
        {
            EXPECT_EQ(packets[i].id, 0x0B36);
            EXPECT_EQ(packets[i].guildId, 42u);
            EXPECT_EQ(packets[i].version, 0xA1B2C3D4u);
            const int kind = i == 0 ? 0 : i + 1 == packets.size() ? 2 : 1;
            EXPECT_EQ(packets[i].kind, kind);
            if (kind == 1)
                EXPECT_EQ(packets[i].data.size(), c.pieces[i - 1]);
            else
                EXPECT_TRUE(packets[i].data.empty());
            joined += packets[i].data;
        }
        EXPECT_EQ(joined, body);
    }
}

TEST_F(CEmblemDataMgrTest, OnlyAGoodExchangeWithStatus200AndABoundedBodyReachesTheQueueAheadOfWhatWaited)
{
    const uint8_t waiting[] = {0x9A, 0x00, 0x04, 0x00};
    const struct
    {
        SAsyncWorkResult result;
        int status;
        size_t size;
        bool injected;
    } cases[] = {
        {SAsyncWorkResult::Good(), 200, 2500, true},
        {SAsyncWorkResult::Good(), 200, CEmblemDataMgr::kMaxEmblemBytes, true},
        {SAsyncWorkResult::Good(), 200, CEmblemDataMgr::kMaxEmblemBytes + 1, false},
        {SAsyncWorkResult::Good(), 404, 2500, false},
        {SAsyncWorkResult::Good(), 500, 0, false},
        {SAsyncWorkResult::Fail(), 200, 2500, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.status) + " " + std::to_string(c.size));
        InstanceCVelConnection()->PushFrontRecv(sizeof waiting, waiting);
        mgr->OnDownloadComplete(c.result, c.status, Body(c.size), 7, 3);
        const std::vector<uint8_t> received = TakeReceived();
        const std::vector<uint8_t> tail(received.end() - 4, received.end());
        EXPECT_EQ(tail, std::vector<uint8_t>(waiting, waiting + 4));
        if (!c.injected)
        {
            EXPECT_EQ(received.size(), 4u);
            continue;
        }
        const auto packets = SplitPackets(std::vector<uint8_t>(received.begin(), received.end() - 4));
        ASSERT_GE(packets.size(), 2u);
        EXPECT_EQ(packets.front().kind, 0);
        EXPECT_EQ(packets.back().kind, 2);
        std::string joined;
        for (const auto& p : packets)
            joined += p.data;
        EXPECT_EQ(joined, Body(c.size));
    }
}

TEST_F(CEmblemDataMgrTest, UploadRepliesSendTheVersionOrAskToTryAgainAndAlwaysEndThePendingUpload)
{
    const struct
    {
        SAsyncWorkResult result;
        std::string reply;
        std::vector<uint8_t> packet;
        bool message;
    } cases[] = {
        {SAsyncWorkResult::Good(), R"({"Type":1,"version":7})", {0x46, 0x0B, 0x2A, 0, 0, 0, 0x07, 0, 0, 0}, false},
        {SAsyncWorkResult::Good(), R"({"Type":1,"version":4000000000})",
         {0x46, 0x0B, 0x2A, 0, 0, 0, 0x00, 0x28, 0x6B, 0xEE}, false},
        {SAsyncWorkResult::Good(), "{\"Type\":1, /* stored */ \"version\":7} // done",
         {0x46, 0x0B, 0x2A, 0, 0, 0, 0x07, 0, 0, 0}, false},
        {SAsyncWorkResult::Good(), "// busy\n{\"Type\":2}", {}, true},
        {SAsyncWorkResult::Good(), R"({"Type":1})", {}, false},
        {SAsyncWorkResult::Good(), R"({"Type":1,"version":"7"})", {}, false},
        {SAsyncWorkResult::Good(), R"({"Type":2})", {}, true},
        {SAsyncWorkResult::Good(), R"({"Type":3})", {}, true},
        {SAsyncWorkResult::Good(), R"({"Type":4,"version":7})", {}, true},
        {SAsyncWorkResult::Good(), R"({"Type":5})", {}, false},
        {SAsyncWorkResult::Good(), R"({"version":7})", {}, false},
        {SAsyncWorkResult::Good(), R"([1,7])", {}, false},
        {SAsyncWorkResult::Good(), "<html>", {}, false},
        {SAsyncWorkResult::Fail(), R"({"Type":1,"version":7})", {}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.reply);
        sent.clear();
        messages.clear();
        ASSERT_TRUE(mgr->RequestUpload(42, "emblem\\guild.bmp"));
        ASSERT_TRUE(mgr->IsUploadPending());
        EXPECT_FALSE(mgr->RequestUpload(42, "emblem\\guild.bmp")); // one at a time
        mgr->OnUploadComplete(c.result, c.reply, 42);
        EXPECT_FALSE(mgr->IsUploadPending());
        if (c.packet.empty())
            EXPECT_TRUE(sent.empty());
        else
            EXPECT_EQ(sent, std::vector<std::vector<uint8_t>>{c.packet});
        EXPECT_EQ(messages, c.message ? std::vector<int>{3586} : std::vector<int>{});
    }
    // The queued uploads that were never run are dropped with the manager. With nothing
    // to queue on, an upload is refused and not left pending.
    CAsyncWorkMgr::DestroyInstance();
    EXPECT_FALSE(mgr->RequestUpload(42, "emblem\\guild.bmp"));
    EXPECT_FALSE(mgr->IsUploadPending());
}

TEST_F(CEmblemDataMgrTest, ImageTypeIsTheLastThreeCharactersUpperCased)
{
    EXPECT_EQ(CEmblemDataUploadAsyncWork::ImageType("emblem\\guild.bmp"), "BMP");
    EXPECT_EQ(CEmblemDataUploadAsyncWork::ImageType("emblem\\crest.Gif"), "GIF");
    EXPECT_EQ(CEmblemDataUploadAsyncWork::ImageType("ab"), "AB");
}

TEST_F(CEmblemDataMgrTest, ADownloadPostsTheWholeVersionAndItsReplyLeadsTheQueue)
{
    const std::string image = Body(2500);
    const auto service = Serve(FakeWebService::Reply("/emblem/download", image));
    ASSERT_TRUE(service->IsRunning());
    mgr->SetUrls(""); // an empty base keeps the addresses
    EXPECT_EQ(mgr->GetDownloadUrl(), service->BaseAddress() + "/emblem/download");
    mgr->RequestDownload(42, 1234567890);
    ASSERT_TRUE(CompleteAll(*service, 1));

    const auto requests = service->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].FieldNames(), (std::vector<std::string>{"AID", "AuthToken", "WorldName", "GDID", "Version"}));
    EXPECT_EQ(requests[0].Field("AID"), "2000001");
    EXPECT_EQ(requests[0].Field("AuthToken"), "emblem-token0001");
    EXPECT_EQ(requests[0].Field("WorldName"), "Orvanne");
    EXPECT_EQ(requests[0].Field("GDID"), "42");
    EXPECT_EQ(requests[0].Field("Version"), "1234567890");

    const auto packets = SplitPackets(TakeReceived());
    ASSERT_EQ(packets.size(), 5u);
    std::vector<size_t> sizes;
    for (const auto& p : packets)
        sizes.push_back(p.data.size());
    EXPECT_EQ(sizes, (std::vector<size_t>{0, 480, 1010, 1010, 0}));
    EXPECT_EQ(packets[1].data + packets[2].data + packets[3].data, image);
    EXPECT_EQ(packets[4].version, 1234567890u);
}

TEST_F(CEmblemDataMgrTest, ADownloadAnsweredWith404LeavesNothing)
{
    const auto service = Serve(FakeWebService::Reply("/emblem/download", Body(100), 0, 404));
    ASSERT_TRUE(service->IsRunning());
    mgr->RequestDownload(42, 1);
    ASSERT_TRUE(CompleteAll(*service, 1));
    EXPECT_EQ(InstanceCVelConnection()->GetRecvSize(), 0);
}

TEST_F(CEmblemDataMgrTest, AnUploadSendsTheFileAsImgAndTheNewVersionGoesToTheMapServer)
{
    ScopedTempFolder folder;
    ASSERT_TRUE(folder.Write("emblem/guild.bmp", std::string("BM-made-up-emblem")));
    ScopedWorkingFolder working(folder.Path());
    ASSERT_TRUE(working.Entered());
    const auto service = Serve(FakeWebService::Reply("/emblem/upload", {{"Type", 1}, {"version", 7}}));
    ASSERT_TRUE(service->IsRunning());
    ASSERT_TRUE(mgr->RequestUpload(42, "emblem\\guild.bmp"));
    EXPECT_FALSE(mgr->RequestUpload(42, "emblem\\guild.bmp"));
    ASSERT_TRUE(CompleteAll(*service, 1));
    EXPECT_FALSE(mgr->IsUploadPending());

    const auto requests = service->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].FieldNames(),
              (std::vector<std::string>{"AID", "AuthToken", "WorldName", "GDID", "ImgType", "Img"}));
    EXPECT_EQ(requests[0].Field("ImgType"), "BMP");
    EXPECT_EQ(requests[0].Field("Img"), "BM-made-up-emblem");
    EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{{0x46, 0x0B, 0x2A, 0, 0, 0, 0x07, 0, 0, 0}}));
}

TEST_F(CEmblemDataMgrTest, AnUploadOfAMissingFileFailsAndFreesTheNextUpload)
{
    ScopedTempFolder folder;
    ScopedWorkingFolder working(folder.Path());
    ASSERT_TRUE(working.Entered());
    const auto service = Serve(FakeWebService::Reply("/emblem/upload", {{"Type", 1}, {"version", 7}}));
    ASSERT_TRUE(service->IsRunning());
    ASSERT_TRUE(mgr->RequestUpload(42, "emblem\\gone.bmp"));
    ASSERT_TRUE(WaitUntil([&] {
        g_asyncWorkMgr->ProcessResponses(1000);
        return !mgr->IsUploadPending();
    }));
    g_asyncWorkMgr->Stop();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(mgr->RequestUpload(42, "emblem\\gone.bmp"));
}

TEST_F(CEmblemDataMgrTest, WorksCompletingAfterTheManagerWentDoNothing)
{
    const auto service = Serve(FakeWebService::Reply("/emblem/download", Body(10)));
    ASSERT_TRUE(service->IsRunning());
    mgr->RequestDownload(42, 1);
    mgr->RequestUpload(42, "emblem\\gone.bmp");
    CEmblemDataMgr::DestroyInstance();
    ASSERT_TRUE(CompleteAll(*service, 1));
    EXPECT_EQ(InstanceCVelConnection()->GetRecvSize(), 0);
}

} // namespace
