#include "foundation/thread/CAsyncWorkRecycleObjectPoolMgr.h"

std::mutex& CAsyncWorkRecycleObjectPoolMgr::RegistryLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<CAsyncWorkRecycleObjectPoolMgr::Registration>& CAsyncWorkRecycleObjectPoolMgr::Registry()
{
    static std::vector<Registration> registry;
    return registry;
}

void CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass(const std::string& poolName, PoolMaker maker)
{
    std::lock_guard<std::mutex> guard(RegistryLock());
    Registry().emplace_back(poolName, std::move(maker));
}

CAsyncWorkRecycleObjectPoolMgr::CAsyncWorkRecycleObjectPoolMgr()
{
    std::lock_guard<std::mutex> guard(RegistryLock());
    for (const auto& [name, maker] : Registry())
    {
        NRecycleObjectPoolInter* pool = maker ? maker() : nullptr;
        if (!pool || !AddPool(name, pool))
        {
            delete pool;
            m_valid = false;
            return;
        }
    }
}

CAsyncWorkRecycleObjectPoolMgr::~CAsyncWorkRecycleObjectPoolMgr()
{
    for (auto& [name, pool] : GetPools())
        delete pool;
    GetPools().clear();
}
