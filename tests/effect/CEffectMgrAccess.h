#pragma once

#include "effect/CAllocator.h"
#include "effect/CEffectMgr.h"

template <> struct TestAccess<CEffectMgr>
{
    // The class an id starts, or null when it is not registered.
    static const char* GetRegisteredClassName(const CEffectMgr& mgr, int effectId)
    {
        const auto allocator = mgr.m_allocators.find(effectId);
        return allocator == mgr.m_allocators.end() ? nullptr : allocator->second->ClassName();
    }
};
