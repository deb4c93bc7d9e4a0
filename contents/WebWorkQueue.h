#pragma once

#include "foundation/thread/CAsyncWorkMgr.h"

#include <utility>

// Takes a work of class Work from its pool, fills it with SetRequest(args...) and queues
// it. False when there is no async work manager or the pool gives no work of that class:
// nothing is queued then, and the caller counts nothing as pending.
template <class Work, class... Args> bool QueueWebWork(const char* poolName, Args&&... args)
{
    CAsyncWorkMgr* works = CAsyncWorkMgr::GetInstance();
    if (!works)
        return false;
    NAsyncWorkPtr handle = works->MakeWork(poolName);
    auto* work = dynamic_cast<Work*>(handle.Get());
    if (!work)
        return false;
    work->SetRequest(std::forward<Args>(args)...);
    works->Request(std::move(handle));
    return true;
}
