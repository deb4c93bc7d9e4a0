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
    const int extra = std::clamp(threads, 1, 64) - 1;
    for (int i = 0; i < extra; ++i)
        m_threads.emplace_back([this, seen = m_generation] { Work(seen); });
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

void NRasterWorkers::Drain()
{
    const std::function<void(int)>& job = *m_job;
    for (int i = m_next.fetch_add(1, std::memory_order_relaxed); i < m_count;
         i = m_next.fetch_add(1, std::memory_order_relaxed))
        job(i);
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
        m_count = count;
        m_next.store(0, std::memory_order_relaxed);
        m_busy = 0;
        m_open = true;
        ++m_generation;
    }
    m_wake.notify_all();
    Drain();
    // Every index is taken; those the pool threads took are done when the threads that
    // joined have left the job, before it (and the caller's frame) goes.
    std::unique_lock<std::mutex> lock(m_mutex);
    m_open = false;
    m_done.wait(lock, [this] { return m_busy == 0; });
    m_job = nullptr;
}

void NRasterWorkers::Work(uint64_t seen)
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
        Drain();
        lock.lock();
        if (--m_busy == 0)
            m_done.notify_one();
    }
}

} // namespace platform
