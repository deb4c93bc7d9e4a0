#include "contents/CSaveDisplayLogAsyncWork.h"
#include "contents/CSaveLogMgr.h"
#include "foundation/thread/CAsyncWorkMgr.h"
#include "contents/CCURLMgr.h"
#include "foundation/thread/NMessageMgr.h"
#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/FakeWebService.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <set>

namespace
{

// The async work manager is made but its workers are not started: the queued reports stay
// in the request queue, where the test takes them and runs them itself.
class CSaveLogMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<CSaveDisplayLogAsyncWork>(CSaveLogMgr::kPoolName);
        ASSERT_TRUE(NMessageMgr::CreateInstance());
        CSaveLogMgr::DestroyInstance();
    }
    void TearDown() override
    {
        CAsyncWorkMgr::DestroyInstance();
        NMessageMgr::DestroyInstance();
        CSaveLogMgr::DestroyInstance();
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
    }

    static CSaveLogMgr::DisplayReport Report(int width)
    {
        CSaveLogMgr::DisplayReport report;
        report.accountId = 0xF0000001u;
        report.worldName = "Orvanne";
        report.width = width;
        report.height = 720;
        report.fullScreen = true;
        report.newInterface = false;
        return report;
    }
};

TEST_F(CSaveLogMgrTest, LogAddressIsTheBaseAddressFollowedByLogAndSetOnlyFromAKnownBase)
{
    CSaveLogMgr& mgr = *CSaveLogMgr::GetInstance();
    EXPECT_EQ(CSaveLogMgr::GetInstance(), &mgr);
    EXPECT_FALSE(mgr.Init(""));
    EXPECT_EQ(mgr.GetLogAddress(), "");
    EXPECT_TRUE(mgr.Init("http://assist.example"));
    EXPECT_EQ(mgr.GetLogAddress(), "http://assist.example/log");
}

TEST_F(CSaveLogMgrTest, EachReportIsQueuedWithItsValuesAndCountedUntilItCompletes)
{
    ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
    CSaveLogMgr& mgr = *CSaveLogMgr::GetInstance();
    mgr.SendDisplayLog(Report(1280)); // no base address yet: the report goes to "/display" alone
    mgr.Init("http://assist.example");
    mgr.SendDisplayLog(Report(1024));
    EXPECT_EQ(mgr.GetPendingCount(), 2);

    const struct
    {
        const char* url;
        int width;
    } expected[] = {{"/display", 1280}, {"http://assist.example/log/display", 1024}};
    for (const auto& want : expected)
    {
        NAsyncWorkPtr work = g_asyncWorkMgr->GetRequestQueue()->Pop();
        auto* report = dynamic_cast<CSaveDisplayLogAsyncWork*>(work.Get());
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->GetUrl(), want.url);
        EXPECT_EQ(report->GetReport().accountId, 0xF0000001u);
        EXPECT_EQ(report->GetReport().worldName, "Orvanne");
        EXPECT_EQ(report->GetReport().width, want.width);
        EXPECT_EQ(report->GetReport().height, 720);
        EXPECT_TRUE(report->GetReport().fullScreen);
        EXPECT_FALSE(report->GetReport().newInterface);
        // Neither address reaches a service, so the post fails; the completion lowers the
        // count all the same.
        EXPECT_FALSE(report->Run());
        EXPECT_FALSE(report->Succeeded());
        EXPECT_EQ(report->GetResultWord(), "fail");
        report->OnComplete();
        g_asyncWorkMgr->GetRequestQueue()->Done(work->GetKey1(), work->GetKey2());
    }
    EXPECT_EQ(mgr.GetPendingCount(), 0);
    mgr.OnDisplayLogComplete(); // a stray completion never drives the count below 0
    EXPECT_EQ(mgr.GetPendingCount(), 0);
}

TEST_F(CSaveLogMgrTest, AReportThatCannotBeQueuedIsNotCountedSoTheTeardownDoesNotWaitForIt)
{
    CSaveLogMgr& mgr = *CSaveLogMgr::GetInstance();
    mgr.SendDisplayLog(Report(800)); // no async work manager
    EXPECT_EQ(mgr.GetPendingCount(), 0);

    TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations(); // the pool of the report is missing
    ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
    mgr.SendDisplayLog(Report(800));
    EXPECT_EQ(mgr.GetPendingCount(), 0);
    EXPECT_FALSE(g_asyncWorkMgr->GetRequestQueue()->Pop());
}

// The same manager with the workers running: the reports run on the async workers while
// the main thread keeps queueing, and their completions come back on the main thread.
using CSaveLogMgrThreads = CSaveLogMgrTest;

TEST_F(CSaveLogMgrThreads, ReportsRunOnTheWorkersAndCompleteOnTheMainThread)
{
    FakeWebService service(nlohmann::json::array({FakeWebService::Reply("/log/display", {{"Type", 1}})}));
    ASSERT_TRUE(service.IsRunning());
    ASSERT_TRUE(CCURLMgr::CreateInstance());
    ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
    ASSERT_TRUE(g_asyncWorkMgr->Start());
    CSaveLogMgr& mgr = *CSaveLogMgr::GetInstance();
    mgr.Init(service.BaseAddress());
    constexpr int kReports = 8;
    for (int i = 0; i < kReports; ++i)
    {
        CSaveLogMgr::DisplayReport report = Report(1024);
        report.height = 768 + i;
        report.fullScreen = false;
        report.newInterface = true;
        report.authToken = "0123456789abcdef";
        mgr.SendDisplayLog(report);
    }
    EXPECT_EQ(mgr.GetPendingCount(), kReports);
    // The teardown's wait: completions are taken on this thread until nothing is pending.
    ASSERT_TRUE(WaitUntil([&] {
        g_asyncWorkMgr->ProcessResponses(1000);
        return mgr.GetPendingCount() == 0;
    }));
    g_asyncWorkMgr->Stop();
    CCURLMgr::DestroyInstance();

    ASSERT_TRUE(service.WaitForRequests(kReports));
    std::vector<FakeWebService::Request> seen = service.Requests();
    ASSERT_EQ(seen.size(), static_cast<size_t>(kReports));
    std::set<std::string> heights;
    for (const FakeWebService::Request& request : seen)
    {
        EXPECT_EQ(request.path, "/log/display");
        EXPECT_EQ(request.FieldNames(),
                  (std::vector<std::string>{"AID", "AuthToken", "WorldName", "Width", "Height", "Full", "UIVer"}));
        EXPECT_EQ(request.Field("AID"), "4026531841");
        EXPECT_EQ(request.Field("AuthToken"), "0123456789abcdef");
        EXPECT_EQ(request.Field("WorldName"), "Orvanne");
        EXPECT_EQ(request.Field("Width"), "1024");
        EXPECT_EQ(request.Field("Full"), "0");
        EXPECT_EQ(request.Field("UIVer"), "1");
        heights.insert(request.Field("Height"));
    }
    EXPECT_EQ(heights.size(), static_cast<size_t>(kReports)); // each report once
}

} // namespace
