#include "foundation/thread/NAsyncWorkMgr.h"

#include <new>

NAsyncWorkMgr::NAsyncWorkMgr(int threadCount) : m_threadCount(threadCount)
{
    m_requests.reset(new (std::nothrow) NAsyncWorkRequestQueue());
    if (!m_requests || !m_requests->IsValid())
    {
        m_requests.reset();
        return;
    }
    m_responses.reset(new (std::nothrow) NAsyncWorkResponseQueue());
    if (!m_responses || !m_responses->IsValid())
    {
        m_responses.reset();
        return;
    }
    for (int i = 0; i < threadCount; ++i)
    {
        std::unique_ptr<NAsyncWorkThread> worker(new (std::nothrow)
                                                     NAsyncWorkThread(m_requests.get(), m_responses.get()));
        if (!worker || !worker->IsWorkerValid())
            return;
        m_workers.push_back(std::move(worker));
    }
    m_valid = true;
}

NAsyncWorkMgr::~NAsyncWorkMgr()
{
    Stop();
    m_workers.clear();
    m_requests.reset();
    m_responses.reset();
}

bool NAsyncWorkMgr::Start()
{
    if (!m_requests || !m_responses)
        return m_workers.empty();
    for (auto& worker : m_workers)
        if (!worker->Start())
            return false;
    return true;
}

void NAsyncWorkMgr::Stop()
{
    for (auto& worker : m_workers)
        worker->StopAndWait();
}

void NAsyncWorkMgr::Request(NAsyncWorkPtr work)
{
    if (m_requests)
        m_requests->PushBack(std::move(work));
}

void NAsyncWorkMgr::ProcessResponses(unsigned maximum)
{
    if (!m_responses)
        return;
    for (unsigned i = 0; i < maximum; ++i)
    {
        NAsyncWorkPtr work = m_responses->Pop();
        if (!work)
            break;
        work->OnComplete();
    }
}

void NAsyncWorkMgr::ReleaseQueues()
{
    Stop();
    m_requests.reset();
    m_responses.reset();
}
