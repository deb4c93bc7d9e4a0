#pragma once

#include "data/item/CItemDBToIDMgr.h"

#include <string>

template <> struct TestAccess<CItemDBToIDMgr>
{
    // Runs script text as the name table in place of the file; false on a load or run
    // error.
    static bool LoadScript(CItemDBToIDMgr& mgr, const std::string& text)
    {
        return mgr.m_lua.RunText(text, "ItemDBNameTbl");
    }
};
