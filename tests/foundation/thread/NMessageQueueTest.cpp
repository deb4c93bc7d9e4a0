#include "foundation/thread/NMessageQueue.h"
#include "ThreadTestHelpers.h"
#include "foundation/thread/NMessageMgr.h"
#include "platform/thread/Semaphore.h"
#include "tests/foundation/thread/SemaphoreAccess.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{

TEST(NMessageQueue, PopsInOrderAndGivesZerosWhenEmpty)
{
    NMessageQueue queue;
    NMessage empty = queue.Pop();
    EXPECT_FALSE(empty.found);
    EXPECT_EQ(empty.msg, 0);
    EXPECT_EQ(empty.a, 0);
    EXPECT_EQ(empty.b, 0);

    queue.Push(5, 6, 7);
    queue.Push(8, 9, 10);
    EXPECT_EQ(TestAccess<platform::Semaphore>::GetCount(queue.GetSemaphore()), 2);
    NMessage first = queue.Pop();
    NMessage second = queue.Pop();
    EXPECT_TRUE(first.found && second.found);
    EXPECT_EQ((std::tuple{first.msg, first.a, first.b}), std::tuple(5, 6, 7));
    EXPECT_EQ((std::tuple{second.msg, second.a, second.b}), std::tuple(8, 9, 10));
}

TEST(NMessageQueue, ClearKeepsTheSemaphoreCount)
{
    NMessageQueue queue;
    queue.Push(1, 2, 3);
    queue.Clear();
    EXPECT_FALSE(queue.Pop().found);
    EXPECT_EQ(TestAccess<platform::Semaphore>::GetCount(queue.GetSemaphore()), 1);
}

TEST(NMessageQueueThreads, WakesAConsumerOnAnotherThread)
{
    NMessageQueue queue;
    NMessage received;
    std::thread consumer(
        [&]
        {
            TestAccess<platform::Semaphore>::Acquire(queue.GetSemaphore());
            received = queue.Pop();
        });
    queue.Push(11, 12, 13);
    consumer.join();
    EXPECT_TRUE(received.found);
    EXPECT_EQ(received.msg, 11);
}

class Receiver : public NInter
{
public:
    void PostMessage(int msg, int a, int b) override { queue.Push(msg, a, b); }
    NMessageQueue queue;
};

TEST(NMessageMgr, KeepsTheFirstReceiverOfAnId)
{
    NMessageMgr manager;
    Receiver first, second;
    EXPECT_TRUE(manager.Register(40, &first));
    EXPECT_FALSE(manager.Register(40, &second));
    EXPECT_TRUE(manager.PostMessage(40, 1, 2, 3));
    EXPECT_TRUE(first.queue.Pop().found);
    EXPECT_FALSE(second.queue.Pop().found);

    manager.Unregister(40, &second); // not its entry
    EXPECT_TRUE(manager.PostMessage(40, 4, 5, 6));
    manager.Unregister(40, &first);
    EXPECT_FALSE(manager.PostMessage(40, 7, 8, 9));
    EXPECT_FALSE(manager.PostMessage(41, 0, 0, 0));
}

TEST(NMessageMgr, SingleInstanceIsCreatedOnce)
{
    ASSERT_EQ(g_messageMgr, nullptr);
    EXPECT_TRUE(NMessageMgr::CreateInstance());
    EXPECT_NE(g_messageMgr, nullptr);
    EXPECT_FALSE(NMessageMgr::CreateInstance());
    NMessageMgr::DestroyInstance();
    EXPECT_EQ(g_messageMgr, nullptr);
    NMessageMgr::DestroyInstance();
}

TEST(Semaphore, WaitAnyPrefersTheEarlierSignalledEntry)
{
    platform::Semaphore first, second;
    platform::Semaphore* list[] = {&first, &second};
    second.Release();
    first.Release();
    EXPECT_EQ(platform::Semaphore::WaitAny(list, 2), 0);
    EXPECT_EQ(platform::Semaphore::WaitAny(list, 2), 1);
    EXPECT_EQ(platform::Semaphore::WaitAny(list, 2, 10), -1);
}

TEST(SemaphoreThreads, WaitAnyWakesOnALaterRelease)
{
    platform::Semaphore first, second;
    platform::Semaphore* list[] = {&first, &second};
    int result = -2;
    std::thread waiter([&] { result = platform::Semaphore::WaitAny(list, 2); });
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    second.Release();
    waiter.join();
    EXPECT_EQ(result, 1);
    EXPECT_EQ(TestAccess<platform::Semaphore>::GetCount(second), 0);
}

TEST(Semaphore, RefusesToPassItsMaximum)
{
    platform::Semaphore semaphore(0, 2);
    EXPECT_TRUE(semaphore.Release(2));
    EXPECT_FALSE(semaphore.Release());
    EXPECT_EQ(TestAccess<platform::Semaphore>::GetCount(semaphore), 2);
    EXPECT_TRUE(TestAccess<platform::Semaphore>::AcquireFor(semaphore, 1));
    EXPECT_TRUE(semaphore.TryAcquire());
    EXPECT_FALSE(TestAccess<platform::Semaphore>::AcquireFor(semaphore, 1));
}

} // namespace
