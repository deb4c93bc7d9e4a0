#pragma once

#include "foundation/thread/CAsyncWorkRecycleObjectPoolMgr.h"
#include "platform/system/TestAccess.h"

#include <mutex>

template <> struct TestAccess<CAsyncWorkRecycleObjectPoolMgr>
{
    // Forgets every work class registered so far, so that a test registers its own.
    static void ClearRegistrations()
    {
        std::lock_guard<std::mutex> guard(CAsyncWorkRecycleObjectPoolMgr::RegistryLock());
        CAsyncWorkRecycleObjectPoolMgr::Registry().clear();
    }
};
