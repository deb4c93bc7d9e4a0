#pragma once

#include "app/CSkinMgr.h"

#include <cstddef>

template <> struct TestAccess<CSkinMgr>
{
    // Whether the skin of the list is a ".zip" file, and whether it has been unpacked.
    static bool IsZip(const CSkinMgr& skins, int index)
    {
        return index >= 0 && index < skins.GetCount() && skins.m_zip[static_cast<size_t>(index)];
    }
    static bool IsUnpacked(const CSkinMgr& skins, int index)
    {
        return index >= 0 && index < skins.GetCount() && skins.m_unpacked[static_cast<size_t>(index)];
    }
};
