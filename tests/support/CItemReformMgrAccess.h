#pragma once

#include "data/itemreform/CItemReformMgr.h"

#include <string>

template <> struct TestAccess<CItemReformMgr>
{
    // What Init does over script bytes given in memory.
    static bool InitFromText(CItemReformMgr& mgr, const std::string& text)
    {
        if (!mgr.m_lua.RunText(text, "ItemReformSystem"))
            return false;
        mgr.LoadReformInfo();
        mgr.LoadReformItemList();
        return true;
    }
};
