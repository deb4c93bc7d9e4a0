#pragma once

#include "foundation/thread/NRecycleObject.h"
#include "foundation/thread/NRecycleObjectPoolInter.h"

#include <string>
#include <unordered_map>

// Finds pools by their exact, case-sensitive name. Derived managers create their pools,
// register them while they are constructed and delete them; this base only holds the map,
// which is read without a lock once construction is over.
class NRecycleObjectPoolMgr
{
public:
    NRecycleObjectPoolMgr() = default;
    virtual ~NRecycleObjectPoolMgr() = default;
    NRecycleObjectPoolMgr(const NRecycleObjectPoolMgr&) = delete;
    NRecycleObjectPoolMgr& operator=(const NRecycleObjectPoolMgr&) = delete;

    // null for an unknown name or a failed allocation.
    NRecycleObject* Alloc(const std::string& poolName);
    void Free(const std::string& poolName, NRecycleObject* object);

    bool IsValid() const { return m_valid; }

protected:
    // false when the name is taken; the caller then fails its construction.
    bool AddPool(const std::string& poolName, NRecycleObjectPoolInter* pool);
    std::unordered_map<std::string, NRecycleObjectPoolInter*>& GetPools() { return m_pools; }

    bool m_valid = true;

private:
    std::unordered_map<std::string, NRecycleObjectPoolInter*> m_pools;
};
