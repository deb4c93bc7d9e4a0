#pragma once

#include "foundation/thread/NSyncObject.h"
#include "platform/system/TestAccess.h"
#include "resource/CResMgr.h"

#include <cstddef>

template <> struct TestAccess<CResMgr>
{
    // What a registered type was registered with; null for an index outside the types.
    static const char* GetTypeExtension(const CResMgr& mgr, int typeIndex)
    {
        for (const auto& [extension, index] : mgr.m_extensions)
            if (index == typeIndex)
                return extension.c_str();
        return nullptr;
    }
    static const char* GetTypeFolder(const CResMgr& mgr, int typeIndex)
    {
        return InRange(mgr.m_folders.size(), typeIndex) ? mgr.m_folders[typeIndex] : nullptr;
    }
    static const CRes* GetPrototype(const CResMgr& mgr, int typeIndex)
    {
        return InRange(mgr.m_prototypes.size(), typeIndex) ? mgr.m_prototypes[typeIndex] : nullptr;
    }
    // The number of resources of a type loaded now.
    static size_t GetLoadedCount(const CResMgr& mgr, int typeIndex)
    {
        NSyncObject sync(mgr.m_section);
        return InRange(mgr.m_loaded.size(), typeIndex) ? mgr.m_loaded[typeIndex].size() : 0;
    }

private:
    static bool InRange(size_t size, int index) { return index >= 0 && static_cast<size_t>(index) < size; }
};
