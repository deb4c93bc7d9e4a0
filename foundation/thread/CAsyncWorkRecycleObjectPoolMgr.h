#pragma once

#include "foundation/thread/NRecycleObjectPool.h"
#include "foundation/thread/NRecycleObjectPoolMgr.h"
#include "platform/system/TestAccess.h"

#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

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

private:
    template <class> friend struct ::TestAccess;

    using Registration = std::pair<std::string, PoolMaker>;
    static std::mutex& RegistryLock();
    static std::vector<Registration>& Registry();
};
