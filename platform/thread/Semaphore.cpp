#include "platform/thread/Semaphore.h"

#include <algorithm>
#include <chrono>

namespace platform
{

struct Semaphore::Waiter
{
    std::mutex lock;
    std::condition_variable cv;
    bool signalled = false;
};

Semaphore::Semaphore(int64_t initial, int64_t maximum) : m_count(initial), m_maximum(maximum) {}

Semaphore::~Semaphore() = default;

bool Semaphore::Release(int64_t count)
{
    if (count <= 0)
        return false;
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_count > m_maximum - count)
        return false;
    m_count += count;
    m_cv.notify_all();
    // Signalled while our lock is held, so a waiter cannot leave (and free itself) halfway.
    for (Waiter* waiter : m_waiters)
    {
        std::lock_guard<std::mutex> waiterGuard(waiter->lock);
        waiter->signalled = true;
        waiter->cv.notify_one();
    }
    return true;
}

bool Semaphore::TryAcquire()
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_count <= 0)
        return false;
    --m_count;
    return true;
}

void Semaphore::AddWaiter(Waiter* waiter)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_waiters.push_back(waiter);
}

void Semaphore::RemoveWaiter(Waiter* waiter)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_waiters.erase(std::remove(m_waiters.begin(), m_waiters.end(), waiter), m_waiters.end());
}

int Semaphore::WaitAny(Semaphore* const* list, size_t count, int64_t timeoutMs)
{
    if (count == 0)
        return -1;
    Waiter waiter;
    for (size_t i = 0; i < count; ++i)
        list[i]->AddWaiter(&waiter);
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max<int64_t>(timeoutMs, 0));
    int taken = -1;
    for (;;)
    {
        // Listening before trying, so a release between the tries and the wait is not lost.
        for (size_t i = 0; i < count && taken < 0; ++i)
            if (list[i]->TryAcquire())
                taken = static_cast<int>(i);
        if (taken >= 0)
            break;
        std::unique_lock<std::mutex> guard(waiter.lock);
        if (timeoutMs < 0)
        {
            waiter.cv.wait(guard, [&] { return waiter.signalled; });
        }
        else if (!waiter.cv.wait_until(guard, deadline, [&] { return waiter.signalled; }))
        {
            break;
        }
        waiter.signalled = false;
    }
    for (size_t i = 0; i < count; ++i)
        list[i]->RemoveWaiter(&waiter);
    return taken;
}

} // namespace platform
