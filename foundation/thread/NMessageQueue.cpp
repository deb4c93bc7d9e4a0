#include "foundation/thread/NMessageQueue.h"

#include "foundation/thread/NSyncObject.h"

void NMessageQueue::Push(int msg, int a, int b)
{
    NSyncObject guard(m_lock);
    m_records.push_back({true, msg, a, b});
    m_semaphore.Release();
}

NMessage NMessageQueue::Pop()
{
    NSyncObject guard(m_lock);
    if (m_records.empty())
        return {};
    NMessage front = m_records.front();
    m_records.pop_front();
    return front;
}

void NMessageQueue::Clear()
{
    NSyncObject guard(m_lock);
    m_records.clear();
}
