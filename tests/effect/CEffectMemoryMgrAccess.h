#pragma once

#include "effect/CEffectMemoryMgr.h"
#include "effect/IEffectMemoryPool.h"

#include <cstddef>

template <> struct TestAccess<CEffectMemoryMgr>
{
    // Particles waiting in a pool; 0 for an index outside the pools.
    static size_t GetFreeCount(const CEffectMemoryMgr& mgr, int poolIndex)
    {
        if (poolIndex < 0 || static_cast<size_t>(poolIndex) >= mgr.m_pools.size())
            return 0;
        return mgr.m_pools[static_cast<size_t>(poolIndex)]->FreeCount();
    }
};
