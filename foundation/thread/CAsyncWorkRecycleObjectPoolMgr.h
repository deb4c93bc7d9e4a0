#pragma once

#include "foundation/thread/NRecycleObjectPool.h"
#include "foundation/thread/NRecycleObjectPoolMgr.h"

#include <functional>
#include <string>

// The pools of the web features' work classes, one per class with a minimum of two free
// works. Work classes register themselves (name and pool maker) before the manager is
// made; a name registered twice makes the manager invalid.
class CAsyncWorkRecycleObjectPoolMgr : public NRecycleObjectPoolMgr
{
public:
    using PoolMaker = std::function<NRecycleObjectPoolInter*()>;

    static constexpr int kMinimumFree = 2;

    CAsyncWorkRecycleObjectPoolMgr();
    ~CAsyncWorkRecycleObjectPoolMgr() override;

    static void RegisterWorkClass(const std::string& poolName, PoolMaker maker);
    template <class T> static void RegisterWorkClass(const std::string& poolName)
    {
        RegisterWorkClass(poolName, [] { return new NRecycleObjectPool<T>(kMinimumFree); });
    }
    // Forgets every registration (for tests).
    static void ClearRegistrations();
};
