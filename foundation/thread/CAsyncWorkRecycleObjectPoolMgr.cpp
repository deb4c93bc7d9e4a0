#include "foundation/thread/CAsyncWorkRecycleObjectPoolMgr.h"

#include <mutex>
#include <utility>
#include <vector>

namespace
{

std::mutex g_registryLock;

std::vector<std::pair<std::string, CAsyncWorkRecycleObjectPoolMgr::PoolMaker>>& Registry()
{
    static std::vector<std::pair<std::string, CAsyncWorkRecycleObjectPoolMgr::PoolMaker>> registry;
    return registry;
}

} // namespace

void CAsyncWorkRecycleObjectPoolMgr::RegisterWorkClass(const std::string& poolName, PoolMaker maker)
{
    std::lock_guard<std::mutex> guard(g_registryLock);
    Registry().emplace_back(poolName, std::move(maker));
}

void CAsyncWorkRecycleObjectPoolMgr::ClearRegistrations()
{
    std::lock_guard<std::mutex> guard(g_registryLock);
    Registry().clear();
}

CAsyncWorkRecycleObjectPoolMgr::CAsyncWorkRecycleObjectPoolMgr()
{
    std::lock_guard<std::mutex> guard(g_registryLock);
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
