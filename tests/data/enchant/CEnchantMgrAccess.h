#pragma once

#include "data/enchant/CEnchantMgr.h"

#include <string>

template <> struct TestAccess<CEnchantMgr>
{
    // What Init does with script text given in memory in place of the two files.
    static bool InitFromText(CEnchantMgr& mgr, const std::string& text)
    {
        mgr.Prepare();
        if (!mgr.m_lua.RunText(text, "EnchantList"))
            return false;
        return mgr.CallLuaCheck("CheckFile") && mgr.CallLuaCheck("LoadAllData");
    }
};
