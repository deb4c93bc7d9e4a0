#include "foundation/thread/CAsyncWorkMgr.h"

#include <new>

CAsyncWorkMgr* g_asyncWorkMgr = nullptr;

CAsyncWorkMgr::CAsyncWorkMgr(int threadCount)
    : NAsyncWorkMgr(threadCount), m_pools(new (std::nothrow) CAsyncWorkRecycleObjectPoolMgr())
{
    m_managerValid = m_pools && m_pools->IsValid();
}

CAsyncWorkMgr::~CAsyncWorkMgr()
{
    // Works still queued go back to their pools before the pools go.
    ReleaseQueues();
    delete m_pools;
}

bool CAsyncWorkMgr::CreateInstance(int threadCount)
{
    if (g_asyncWorkMgr)
        return false;
    g_asyncWorkMgr = new (std::nothrow) CAsyncWorkMgr(threadCount);
    if (g_asyncWorkMgr && !g_asyncWorkMgr->IsManagerValid())
    {
        delete g_asyncWorkMgr;
        g_asyncWorkMgr = nullptr;
    }
    return g_asyncWorkMgr != nullptr;
}

void CAsyncWorkMgr::DestroyInstance()
{
    delete g_asyncWorkMgr;
    g_asyncWorkMgr = nullptr;
}

CAsyncWorkMgr* CAsyncWorkMgr::GetInstance()
{
    return g_asyncWorkMgr;
}
