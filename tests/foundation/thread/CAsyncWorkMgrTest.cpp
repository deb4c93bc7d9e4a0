#include "foundation/thread/CAsyncWorkMgr.h"
#include "ThreadTestHelpers.h"
#include "foundation/thread/NMessageMgr.h"
#include "tests/support/CAsyncWorkRecycleObjectPoolMgrAccess.h"
#include "tests/support/NAsyncWorkResponseQueueAccess.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{

class EchoWork : public NAsyncWork
{
public:
    EchoWork() : NAsyncWork("Echo_Test") {}
    void Reset() override
    {
        input = 0;
        result = 0;
    }
    bool Run() override
    {
        result = input * 2;
        return false;
    }
    void OnComplete() override { s_completed.fetch_add(result); }

    int input = 0;
    int result = 0;
    static inline std::atomic<int> s_completed{0};
};

class CAsyncWorkMgrThreads : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
        ASSERT_TRUE(NMessageMgr::CreateInstance());
    }
    void TearDown() override
    {
        CAsyncWorkMgr::DestroyInstance();
        NMessageMgr::DestroyInstance();
        TestAccess<CAsyncWorkRecycleObjectPoolMgr>::ClearRegistrations();
    }
};

TEST_F(CAsyncWorkMgrThreads, RunsRegisteredWorkClassesOnItsWorkers)
{
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<EchoWork>("Echo_Test");
    ASSERT_TRUE(CAsyncWorkMgr::CreateInstance(2));
    EXPECT_FALSE(CAsyncWorkMgr::CreateInstance(2));
    ASSERT_TRUE(g_asyncWorkMgr->Start());
    EchoWork::s_completed = 0;
    for (int i = 1; i <= 3; ++i)
    {
        NAsyncWorkPtr work = g_asyncWorkMgr->MakeWork("Echo_Test");
        ASSERT_TRUE(work);
        static_cast<EchoWork*>(work.Get())->input = i;
        work->SetKey(i, 0);
        g_asyncWorkMgr->Request(std::move(work));
    }
    EXPECT_FALSE(g_asyncWorkMgr->MakeWork("Unknown"));
    ASSERT_TRUE(threadtest::WaitUntil(
        []
        { return TestAccess<NAsyncWorkResponseQueue>::GetCount(*g_asyncWorkMgr->GetResponseQueue()) == 3; }));
    g_asyncWorkMgr->ProcessResponses(1000);
    EXPECT_EQ(EchoWork::s_completed.load(), 12);
    g_asyncWorkMgr->Stop();
}

TEST_F(CAsyncWorkMgrThreads, ATwiceRegisteredNameFailsCreation)
{
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<EchoWork>("Echo_Test");
    CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass<EchoWork>("Echo_Test");
    EXPECT_FALSE(CAsyncWorkMgr::CreateInstance(2));
    EXPECT_EQ(g_asyncWorkMgr, nullptr);
}

} // namespace
