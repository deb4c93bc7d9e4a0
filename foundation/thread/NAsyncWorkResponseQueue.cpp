#include "foundation/thread/NAsyncWorkResponseQueue.h"

#include "foundation/thread/NSyncObject.h"

void NAsyncWorkResponseQueue::Push(NAsyncWorkPtr work)
{
    if (!work)
        return;
    NSyncObject guard(m_lock);
    m_works.push_back(std::move(work));
}

NAsyncWorkPtr NAsyncWorkResponseQueue::Pop()
{
    NSyncObject guard(m_lock);
    if (m_works.empty())
        return {};
    NAsyncWorkPtr front = std::move(m_works.front());
    m_works.pop_front();
    return front;
}
