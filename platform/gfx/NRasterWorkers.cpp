#include "platform/gfx/NRasterWorkers.h"

#include <algorithm>

namespace platform
{

NRasterWorkers::NRasterWorkers(int threads)
{
    Resize(threads);
}

NRasterWorkers::~NRasterWorkers()
{
    Stop();
}

void NRasterWorkers::Resize(int threads)
{
    Stop();
    m_stopping = false;
    const int extra = std::clamp(threads, 1, kMaxThreads) - 1;
    for (int i = 0; i < extra; ++i)
        m_threads.emplace_back([this, seen = m_generation, i] { Work(seen, i + 1); });
}

void NRasterWorkers::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads)
        t.join();
    m_threads.clear();
}

void NRasterWorkers::Drain(int stripe)
{
    const std::function<void(int)>& job = *m_job;
    for (int k = 0; k < m_stripeCount; ++k)
    {
        Stripe& s = m_stripes[(stripe + k) % m_stripeCount];
        for (int i = s.next.fetch_add(1, std::memory_order_relaxed); i < s.end;
             i = s.next.fetch_add(1, std::memory_order_relaxed))
            job(i);
    }
}

void NRasterWorkers::Run(int count, const std::function<void(int)>& job)
{
    if (count <= 0)
        return;
    if (m_threads.empty() || count == 1)
    {
        for (int i = 0; i < count; ++i)
            job(i);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_job = &job;
        m_stripeCount = Threads();
        for (int p = 0; p < m_stripeCount; ++p)
        {
            const auto first = static_cast<int64_t>(count) * p / m_stripeCount;
            m_stripes[p].next.store(static_cast<int>(first), std::memory_order_relaxed);
            m_stripes[p].end = static_cast<int>(static_cast<int64_t>(count) * (p + 1) / m_stripeCount);
        }
        m_busy = 0;
        m_open = true;
        ++m_generation;
    }
    m_wake.notify_all();
    Drain(0);
    // Every index is taken; those the pool threads took are done when the threads that
    // joined have left the job, before it (and the caller's frame) goes.
    std::unique_lock<std::mutex> lock(m_mutex);
    m_open = false;
    m_done.wait(lock, [this] { return m_busy == 0; });
    m_job = nullptr;
}

void NRasterWorkers::Work(uint64_t seen, int stripe)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        m_wake.wait(lock, [&] { return m_stopping || m_generation != seen; });
        if (m_stopping)
            return;
        seen = m_generation;
        if (!m_open)
            continue;
        ++m_busy;
        lock.unlock();
        Drain(stripe);
        lock.lock();
        if (--m_busy == 0)
            m_done.notify_one();
    }
}

} // namespace platform
