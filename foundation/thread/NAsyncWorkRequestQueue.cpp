#include "foundation/thread/NAsyncWorkRequestQueue.h"

#include "foundation/thread/NSyncObject.h"

#include <algorithm>

void NAsyncWorkRequestQueue::PushBack(NAsyncWorkPtr work)
{
    if (!work)
        return;
    NSyncObject guard(m_lock);
    m_works.push_back(std::move(work));
    m_semaphore.Release();
}

void NAsyncWorkRequestQueue::PushFront(NAsyncWorkPtr work)
{
    if (!work)
        return;
    NSyncObject guard(m_lock);
    m_works.push_front(std::move(work));
    m_semaphore.Release();
}

NAsyncWorkPtr NAsyncWorkRequestQueue::Pop()
{
    NSyncObject guard(m_lock);
    if (m_works.empty())
        return {};
    const size_t window = std::min(m_works.size(), kPopWindow);
    for (size_t i = 0; i < window; ++i)
    {
        std::pair<int32_t, int32_t> key(m_works[i]->GetKey1(), m_works[i]->GetKey2());
        if (std::find(m_running.begin(), m_running.end(), key) != m_running.end())
            continue;
        m_running.push_back(key);
        NAsyncWorkPtr taken = std::move(m_works[i]);
        m_works.erase(m_works.begin() + static_cast<std::ptrdiff_t>(i));
        return taken;
    }
    ++m_waiting;
    return {};
}

void NAsyncWorkRequestQueue::Done(int32_t key1, int32_t key2)
{
    NSyncObject guard(m_lock);
    auto it = std::find(m_running.begin(), m_running.end(), std::make_pair(key1, key2));
    if (it != m_running.end())
        m_running.erase(it);
    if (m_waiting > 0)
    {
        --m_waiting;
        m_semaphore.Release();
    }
}
