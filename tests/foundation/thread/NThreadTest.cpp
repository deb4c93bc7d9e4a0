#include "foundation/thread/NThread.h"
#include "ThreadTestHelpers.h"
#include "foundation/thread/NObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <pthread.h>
#include <string>

namespace
{

using threadtest::WaitUntil;

// Loops until stopped, pausing where it is told to.
class LoopThread : public NThread
{
public:
    LoopThread() : NThread("LoopThread") {}
    ~LoopThread() override { StopAndWait(); }

    unsigned Run() override
    {
        while (!m_stop.load())
        {
            SuspendPoint();
            m_turns.fetch_add(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return 7;
    }
    void Stop() override { m_stop.store(true); }

    std::atomic<bool> m_stop{false};
    std::atomic<int> m_turns{0};
};

class QuickThread : public NThread
{
public:
    QuickThread() : NThread("QuickThread") {}
    ~QuickThread() override { StopAndWait(); }
    unsigned Run() override
    {
        m_runs.fetch_add(1);
        return 3;
    }
    void Stop() override { m_stopCalls.fetch_add(1); }

    std::atomic<int> m_runs{0};
    std::atomic<int> m_stopCalls{0};
};

// Reads the name a debugger shows for the thread its body runs on.
class NamedThread : public NThread
{
public:
    explicit NamedThread(std::string name) : NThread(std::move(name)) {}
    ~NamedThread() override { StopAndWait(); }
    unsigned Run() override
    {
        char name[64] = {};
        pthread_getname_np(pthread_self(), name, sizeof(name));
        m_seen = name;
        return 0;
    }
    void Stop() override {}

    std::string m_seen;
};

TEST(NObject, IdsCountUpByOne)
{
    NObject a;
    NObject b;
    EXPECT_GE(a.GetId(), 1u);
    EXPECT_EQ(b.GetId(), a.GetId() + 1);
}

TEST(NThreadThreads, SecondStartIsRefusedAndLeavesTheFirstThreadAlone)
{
    LoopThread thread;
    EXPECT_EQ(thread.GetState(), NThread::kNone);
    ASSERT_TRUE(thread.Start());
    EXPECT_FALSE(thread.Start());
    EXPECT_EQ(thread.GetState(), NThread::kRunning);
    ASSERT_TRUE(WaitUntil([&] { return thread.m_turns.load() > 0; }));
    thread.StopAndWait();
    EXPECT_EQ(thread.GetState(), NThread::kNone);
    EXPECT_EQ(thread.GetExitCode(), 7u);
}

TEST(NThreadThreads, FinishedBodyIsOnlyCollectedAndCanStartAgain)
{
    QuickThread thread;
    thread.StopAndWait(); // never started: nothing happens
    EXPECT_EQ(thread.m_stopCalls.load(), 0);
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(WaitUntil([&] { return thread.GetState() == NThread::kFinished; }));
    thread.StopAndWait();
    EXPECT_EQ(thread.GetState(), NThread::kNone);
    EXPECT_EQ(thread.m_stopCalls.load(), 0);
    EXPECT_EQ(thread.GetExitCode(), 3u);
    ASSERT_TRUE(thread.Start());
    thread.StopAndWait();
    EXPECT_EQ(thread.m_runs.load(), 2);
}

TEST(NThreadThreads, SuspendPausesTheBodyAndStopResumesIt)
{
    LoopThread thread;
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(WaitUntil([&] { return thread.m_turns.load() > 0; }));
    thread.Suspend();
    EXPECT_EQ(thread.GetState(), NThread::kSuspended);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int paused = thread.m_turns.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_LE(thread.m_turns.load(), paused + 1);
    thread.Resume();
    EXPECT_EQ(thread.GetState(), NThread::kRunning);
    ASSERT_TRUE(WaitUntil([&] { return thread.m_turns.load() > paused + 2; }));
    thread.Suspend();
    thread.StopAndWait();
    EXPECT_EQ(thread.GetState(), NThread::kNone);
    EXPECT_TRUE(thread.m_stop.load());
}

TEST(NThreadThreads, ADebuggerSeesTheThreadByItsName)
{
    NamedThread worker("AsyncWorkThread");
    ASSERT_TRUE(worker.Start());
    worker.StopAndWait();
    EXPECT_EQ(worker.m_seen, "AsyncWorkThread");

    // The system keeps 15 characters of a name.
    NamedThread loader("WorldLoaderThreadOfTheMap");
    ASSERT_TRUE(loader.Start());
    loader.StopAndWait();
    EXPECT_EQ(loader.m_seen, "WorldLoaderThre");
}

// The body ignores Stop for a while; stopping still waits for it, so nothing the body uses
// is freed while it runs.
TEST(NThreadThreads, StopWaitsForABodyThatIsSlowToEnd)
{
    class SlowThread : public NThread
    {
    public:
        SlowThread() : NThread("SlowThread") {}
        ~SlowThread() override { StopAndWait(); }
        unsigned Run() override
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            m_done.store(true);
            return 0;
        }
        void Stop() override {}
        std::atomic<bool> m_done{false};
    };
    SlowThread thread;
    ASSERT_TRUE(thread.Start());
    thread.StopAndWait();
    EXPECT_TRUE(thread.m_done.load());
    EXPECT_EQ(thread.GetState(), NThread::kNone);
}

} // namespace
