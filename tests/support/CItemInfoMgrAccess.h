#pragma once

#include "data/item/CItemInfoMgr.h"
#include "foundation/lua/LuaDataScript.h"

#include <string>

template <> struct TestAccess<CItemInfoMgr>
{
    // Runs script text over the manager, as the data file is run; empty on success, else
    // the failure text.
    static std::string LoadScript(CItemInfoMgr& mgr, const std::string& text)
    {
        return LuaDataScript::RunText(text, "ItemInfo", mgr.ScriptFunctions(), LuaDataScript::kRefusedFound);
    }
};
