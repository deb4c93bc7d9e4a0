#include "contents/CCURLMgr.h"
#include "contents/CSaveDisplayLogAsyncWork.h"
#include "contents/CSaveLogMgr.h"
#include "contents/accountlinkeduserdata/CAccountLinkedUserDataMgr.h"
#include "contents/characterlinkeduserdata/CCharacterLinkedUserDataMgr.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/FakeWebService.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

namespace
{

using json = nlohmann::json;

// The web requests of several features through one started async work manager and the
// scripted web service.
class WebRequestQueueThreads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        CAccountLinkedUserDataMgr::RegisterWorkClasses();
        CCharacterLinkedUserDataMgr::RegisterWorkClasses();
        CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CSaveDisplayLogAsyncWork>(CSaveLogMgr::kPoolName);
        ASSERT_TRUE(NMessageMgr::CreateInstance());
        ASSERT_TRUE(CCURLMgr::CreateInstance());
        ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
        ASSERT_TRUE(CAccountLinkedUserDataMgr::CreateInstance());
        ASSERT_TRUE(CCharacterLinkedUserDataMgr::CreateInstance());
        CSaveLogMgr::DestroyInstance();
    }
    void TearDown() override
    {
        CAsyncWorkMgr::DestroyInstance();
        CAccountLinkedUserDataMgr::DestroyInstance();
        CCharacterLinkedUserDataMgr::DestroyInstance();
        CSaveLogMgr::DestroyInstance();
        CCURLMgr::DestroyInstance();
        NMessageMgr::DestroyInstance();
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
    }

    // A display report to the service, its key set by hand.
    void QueueReport(const std::string& base, int width, int32_t key)
    {
        NAsyncWorkPtr work = g_asyncWorkMgr->MakeWork(CSaveLogMgr::kPoolName);
        auto* report = dynamic_cast<CSaveDisplayLogAsyncWork*>(work.Get());
        ASSERT_NE(report, nullptr);
        CSaveLogMgr::DisplayReport values;
        values.width = width;
        report->SetRequest(base + "/log/display", values);
        report->SetKey(key, 0);
        g_asyncWorkMgr->Request(std::move(work));
    }
};

TEST_F(WebRequestQueueThreads, WorksOfOneMillisecondRunOneAfterTheOther)
{
    FakeWebService service(json::array({FakeWebService::Reply("/log/display", {{"Type", 1}}, 0.3)}));
    ASSERT_TRUE(service.IsRunning());
    ASSERT_TRUE(g_asyncWorkMgr->Start());
    QueueReport(service.BaseAddress(), 1, 77);
    QueueReport(service.BaseAddress(), 2, 77);
    ASSERT_TRUE(service.WaitForRequests(2));
    const std::vector<FakeWebService::Request> seen = service.Requests();
    ASSERT_EQ(seen.size(), 2u);
    // Both workers were free, yet the second post began only once the first had ended.
    EXPECT_EQ(seen[0].Field("Width"), "1");
    EXPECT_EQ(seen[1].Field("Width"), "2");
    EXPECT_GE(seen[1].began, seen[0].ended);
    g_asyncWorkMgr->ProcessResponses(1000);
    g_asyncWorkMgr->Stop();
}

TEST_F(WebRequestQueueThreads, MixedRequestsAllCompleteOnTheMainThreadAndReachTheServiceOnce)
{
    FakeWebService service(json::array({
        FakeWebService::Reply("/log/display", {{"Type", 1}}),
        FakeWebService::Reply("/charconfig/load", {{"Type", 4}}),
        FakeWebService::Reply("/userconfig/load", {{"Type", 2}}),
    }));
    ASSERT_TRUE(service.IsRunning());
    ASSERT_TRUE(g_asyncWorkMgr->Start());
    CSaveLogMgr& log = *CSaveLogMgr::GetInstance();
    log.Init(service.BaseAddress());
    CAccountLinkedUserDataMgr& account = *CAccountLinkedUserDataMgr::GetInstance();
    CCharacterLinkedUserDataMgr& character = *CCharacterLinkedUserDataMgr::GetInstance();
    account.Reset(service.BaseAddress());
    character.Reset(service.BaseAddress());
    constexpr int kRounds = 100;
    for (int i = 0; i < kRounds; ++i)
    {
        CSaveLogMgr::DisplayReport report;
        report.width = i;
        log.SendDisplayLog(report);
        if (i % 2)
            character.RequestLoad(2000001, 150001 + static_cast<uint32_t>(i), "Orvanne");
        else
            account.RequestLoad(2000001 + static_cast<uint32_t>(i), "Orvanne");
        if (i % 10 == 0)
            g_asyncWorkMgr->ProcessResponses(1000);
    }
    ASSERT_TRUE(WaitUntil([&] {
        g_asyncWorkMgr->ProcessResponses(1000);
        return log.GetPendingCount() == 0 && service.Requests().size() >= size_t(2 * kRounds);
    }, 60000));
    g_asyncWorkMgr->Stop();
    g_asyncWorkMgr->ProcessResponses(1000);
    EXPECT_EQ(service.Requests().size(), size_t(2 * kRounds));
    EXPECT_TRUE(account.IsLoaded());
    EXPECT_TRUE(character.IsLoaded());
}

} // namespace
