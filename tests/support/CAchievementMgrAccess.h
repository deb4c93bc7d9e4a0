#pragma once

#include "data/achievement/CAchievementMgr.h"
#include "foundation/lua/LuaDataScript.h"

#include <string>

template <> struct TestAccess<CAchievementMgr>
{
    // Runs script text over the manager, as the data file is run; empty on success, else
    // the failure text.
    static std::string LoadScript(CAchievementMgr& mgr, const std::string& text)
    {
        return LuaDataScript::RunText(text, "Achievement_list", mgr.ScriptFunctions());
    }
};
