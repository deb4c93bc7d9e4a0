#include "foundation/thread/NAsyncWorkMgr.h"
#include "ThreadTestHelpers.h"
#include "foundation/thread/NMessageMgr.h"
#include "foundation/thread/NRecycleObjectPool.h"
#include "tests/foundation/thread/SemaphoreAccess.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{

using threadtest::EventLog;
using threadtest::Gate;
using threadtest::WaitUntil;

// A work whose behaviour the test sets after taking it from the pool: it logs its start
// and end, may wait at a gate, and may ask to run again a number of times.
class ProbeWork : public NAsyncWork
{
public:
    ProbeWork() : NAsyncWork("Probe") { s_alive.fetch_add(1); }
    ~ProbeWork() override { s_alive.fetch_sub(1); }

    void Reset() override
    {
        name.clear();
        log.reset();
        gate.reset();
        againCount = 0;
        logLeaving = false;
        SetKey(0, 0);
    }
    bool Run() override
    {
        log->Add("run " + name);
        if (gate)
            gate->Wait();
        if (logLeaving)
            log->Add("leave " + name);
        if (againCount > 0)
        {
            --againCount;
            return true;
        }
        return false;
    }
    void OnComplete() override { log->Add("complete " + name); }

    std::string name;
    std::shared_ptr<EventLog> log;
    std::shared_ptr<Gate> gate;
    int againCount = 0;
    bool logLeaving = false;

    static inline std::atomic<int> s_alive{0};
};

class ProbePoolMgr : public NRecycleObjectPoolMgr
{
public:
    ProbePoolMgr() : m_pool(new NRecycleObjectPool<ProbeWork>(2)) { m_valid = AddPool("Probe", m_pool); }
    ~ProbePoolMgr() override { delete m_pool; }

private:
    NRecycleObjectPool<ProbeWork>* m_pool;
};

// Owns its pools the way the web features' manager does: queues go first, then the pools.
class ProbeWorkMgr : public NAsyncWorkMgr
{
public:
    explicit ProbeWorkMgr(int threads) : NAsyncWorkMgr(threads), pools(new ProbePoolMgr()) {}
    ~ProbeWorkMgr() override
    {
        ReleaseQueues();
        delete pools;
    }

    NAsyncWorkPtr Make(const std::string& name, int key1, int key2, const std::shared_ptr<EventLog>& log,
                       std::shared_ptr<Gate> gate = nullptr, int again = 0)
    {
        NAsyncWorkPtr work(pools, "Probe");
        auto* probe = static_cast<ProbeWork*>(work.Get());
        probe->name = name;
        probe->log = log;
        probe->gate = std::move(gate);
        probe->againCount = again;
        probe->SetKey(key1, key2);
        return work;
    }

    ProbePoolMgr* pools;
};

class NAsyncWorkMgrThreads : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(NMessageMgr::CreateInstance()); }
    void TearDown() override
    {
        NMessageMgr::DestroyInstance();
        EXPECT_EQ(ProbeWork::s_alive.load(), 0);
    }

    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
};

TEST_F(NAsyncWorkMgrThreads, EqualKeyPairsWaitForEachOtherOnACredit)
{
    ProbeWorkMgr manager(2);
    ASSERT_TRUE(manager.IsValid());
    ASSERT_TRUE(manager.Start());
    auto gate = std::make_shared<Gate>();
    manager.Request(manager.Make("A", 1, 1, log, gate));
    ASSERT_TRUE(WaitUntil([&] { return log->Has("run A"); }));
    manager.Request(manager.Make("B", 1, 1, log));
    // The idle worker wakes, finds only a blocked work and records a credit.
    ASSERT_TRUE(WaitUntil([&] { return manager.GetRequestQueue()->GetWaiting() == 1; }));
    EXPECT_FALSE(log->Has("run B"));
    gate->Open();
    ASSERT_TRUE(WaitUntil([&] { return manager.GetResponseQueue()->GetCount() == 2; }));
    manager.ProcessResponses(1000);
    EXPECT_EQ(log->Get(), (std::vector<std::string>{"run A", "run B", "complete A", "complete B"}));
    EXPECT_EQ(manager.GetRequestQueue()->GetWaiting(), 0u);
    EXPECT_EQ(manager.GetRequestQueue()->GetRunningCount(), 0u);
}

TEST_F(NAsyncWorkMgrThreads, DifferentKeyPairsRunSideBySide)
{
    ProbeWorkMgr manager(2);
    ASSERT_TRUE(manager.Start());
    auto gate = std::make_shared<Gate>();
    manager.Request(manager.Make("A", 1, 1, log, gate));
    manager.Request(manager.Make("B", 1, 2, log, gate));
    ASSERT_TRUE(WaitUntil([&] { return log->Has("run A") && log->Has("run B"); }));
    gate->Open();
    ASSERT_TRUE(WaitUntil([&] { return manager.GetResponseQueue()->GetCount() == 2; }));
}

TEST_F(NAsyncWorkMgrThreads, ARerunGoesBeforeOlderQueuedWorks)
{
    ProbeWorkMgr manager(1);
    ASSERT_TRUE(manager.Start());
    auto gate = std::make_shared<Gate>();
    manager.Request(manager.Make("A", 1, 1, log, gate, 1));
    ASSERT_TRUE(WaitUntil([&] { return log->Has("run A"); }));
    manager.Request(manager.Make("B", 2, 2, log));
    manager.Request(manager.Make("C", 3, 3, log));
    gate->Open();
    ASSERT_TRUE(WaitUntil([&] { return manager.GetResponseQueue()->GetCount() == 3; }));
    EXPECT_EQ(log->Get(), (std::vector<std::string>{"run A", "run A", "run B", "run C"}));
}

TEST_F(NAsyncWorkMgrThreads, ProcessResponsesCompletesAtMostTheMaximumInFinishingOrder)
{
    ProbeWorkMgr manager(1);
    ASSERT_TRUE(manager.Start());
    for (const char* name : {"A", "B", "C"})
        manager.Request(manager.Make(name, 0, 0, log));
    ASSERT_TRUE(WaitUntil([&] { return manager.GetResponseQueue()->GetCount() == 3; }));
    manager.ProcessResponses(0);
    EXPECT_EQ(manager.GetResponseQueue()->GetCount(), 3u);
    manager.ProcessResponses(1);
    EXPECT_EQ(manager.GetResponseQueue()->GetCount(), 2u);
    manager.ProcessResponses(1000);
    EXPECT_EQ(manager.GetResponseQueue()->GetCount(), 0u);
    std::vector<std::string> completions;
    for (const auto& e : log->Get())
        if (e.rfind("complete", 0) == 0)
            completions.push_back(e);
    EXPECT_EQ(completions, (std::vector<std::string>{"complete A", "complete B", "complete C"}));
}

TEST_F(NAsyncWorkMgrThreads, QuitTakesPrecedenceOverPendingRequests)
{
    auto gate = std::make_shared<Gate>();
    {
        ProbeWorkMgr manager(1);
        ASSERT_TRUE(manager.Start());
        manager.Request(manager.Make("A", 1, 1, log, gate));
        ASSERT_TRUE(WaitUntil([&] { return log->Has("run A"); }));
        manager.Request(manager.Make("B", 2, 2, log));
        manager.Request(manager.Make("C", 3, 3, log));
        std::thread stopper([&] { manager.Stop(); });
        NAsyncWorkThread* worker = manager.GetWorker(0);
        ASSERT_TRUE(WaitUntil(
            [&] {
                return TestAccess<platform::Semaphore>::GetCount(worker->GetMessageQueue().GetSemaphore()) ==
                       1;
            }));
        gate->Open();
        stopper.join();
        EXPECT_EQ(worker->GetState(), NThread::kNone);
        EXPECT_EQ(manager.GetRequestQueue()->GetQueuedCount(), 2u);
        // The manager goes with works still queued and one finished but not completed.
    }
    EXPECT_EQ(log->Get(), (std::vector<std::string>{"run A"}));
}

TEST_F(NAsyncWorkMgrThreads, ShutdownWithARunningWorkWaitsForIt)
{
    auto gate = std::make_shared<Gate>();
    auto manager = std::make_unique<ProbeWorkMgr>(1);
    ASSERT_TRUE(manager->Start());
    NAsyncWorkPtr work = manager->Make("A", 1, 1, log, gate);
    static_cast<ProbeWork*>(work.Get())->logLeaving = true;
    manager->Request(std::move(work));
    ASSERT_TRUE(WaitUntil([&] { return log->Has("run A"); }));
    NAsyncWorkThread* worker = manager->GetWorker(0);
    std::thread destroyer(
        [&]
        {
            manager.reset();
            log->Add("manager gone");
        });
    // The worker has been told to quit while its work still waits at the gate: the
    // destructor is under way and must not finish before the work does.
    ASSERT_TRUE(WaitUntil(
        [&] {
            return TestAccess<platform::Semaphore>::GetCount(worker->GetMessageQueue().GetSemaphore()) == 1;
        }));
    EXPECT_FALSE(log->Has("manager gone"));
    EXPECT_EQ(worker->GetState(), NThread::kRunning);
    gate->Open();
    destroyer.join();
    EXPECT_EQ(log->Get(), (std::vector<std::string>{"run A", "leave A", "manager gone"}));
}

TEST_F(NAsyncWorkMgrThreads, EmptyHandlesAndNoWorkersAreHarmless)
{
    ProbeWorkMgr manager(0);
    EXPECT_TRUE(manager.IsValid());
    EXPECT_TRUE(manager.Start());
    NAsyncWorkPtr unknown(manager.pools, "NoSuchPool");
    EXPECT_FALSE(unknown);
    unknown.Release();
    NAsyncWorkPtr none(nullptr, "Probe");
    EXPECT_FALSE(none);
    manager.Request(std::move(unknown));
    EXPECT_EQ(manager.GetRequestQueue()->GetQueuedCount(), 0u);
    EXPECT_EQ(TestAccess<platform::Semaphore>::GetCount(manager.GetRequestQueue()->GetSemaphore()), 0);
}

TEST_F(NAsyncWorkMgrThreads, WorkersAnswerOnlyTheQuitMessage)
{
    ProbeWorkMgr manager(1);
    ASSERT_TRUE(manager.Start());
    NAsyncWorkThread* worker = manager.GetWorker(0);
    EXPECT_TRUE(g_messageMgr->PostMessage(worker->GetId(), 1234, 0, 0));
    manager.Request(manager.Make("A", 0, 0, log));
    ASSERT_TRUE(WaitUntil([&] { return manager.GetResponseQueue()->GetCount() == 1; }));
    EXPECT_TRUE(g_messageMgr->PostMessage(worker->GetId(), NMessageMgr::kQuitMessage, 0, 0));
    ASSERT_TRUE(WaitUntil([&] { return worker->GetState() == NThread::kFinished; }));
}

// The selection rule, without threads: only the first 40 queued works are examined.
TEST_F(NAsyncWorkMgrThreads, PopLooksAtFortyWorksAndCountsACredit)
{
    ProbeWorkMgr manager(0);
    NAsyncWorkRequestQueue& queue = *manager.GetRequestQueue();
    queue.PushBack(manager.Make("running", 1, 1, log));
    NAsyncWorkPtr running = queue.Pop();
    ASSERT_TRUE(running);
    for (int i = 0; i < 40; ++i)
        queue.PushBack(manager.Make("blocked", 1, 1, log));
    queue.PushBack(manager.Make("free", 2, 2, log));
    EXPECT_FALSE(queue.Pop());
    EXPECT_EQ(queue.GetWaiting(), 1u);

    // Done hands the credit back as one signal.
    int64_t signals = TestAccess<platform::Semaphore>::GetCount(queue.GetSemaphore());
    queue.Done(1, 1);
    EXPECT_EQ(queue.GetWaiting(), 0u);
    EXPECT_EQ(TestAccess<platform::Semaphore>::GetCount(queue.GetSemaphore()), signals + 1);

    // With the pair no longer running, the front work is taken again.
    NAsyncWorkPtr next = queue.Pop();
    ASSERT_TRUE(next);
    EXPECT_EQ(static_cast<ProbeWork*>(next.Get())->name, "blocked");
    // Thirty-nine blocked in front now leave the free work inside the window.
    NAsyncWorkPtr later = queue.Pop();
    ASSERT_TRUE(later);
    EXPECT_EQ(static_cast<ProbeWork*>(later.Get())->name, "free");
}

} // namespace
