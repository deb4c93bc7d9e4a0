#include "foundation/thread/NRecycleObjectPoolMgr.h"

NRecycleObject* NRecycleObjectPoolMgr::Alloc(const std::string& poolName)
{
    auto it = m_pools.find(poolName);
    return it == m_pools.end() ? nullptr : it->second->Alloc();
}

void NRecycleObjectPoolMgr::Free(const std::string& poolName, NRecycleObject* object)
{
    auto it = m_pools.find(poolName);
    if (it != m_pools.end())
        it->second->Free(object);
}

bool NRecycleObjectPoolMgr::AddPool(const std::string& poolName, NRecycleObjectPoolInter* pool)
{
    if (!pool)
        return false;
    return m_pools.emplace(poolName, pool).second;
}
