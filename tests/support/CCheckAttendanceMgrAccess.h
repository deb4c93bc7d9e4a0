#pragma once

#include "data/attendance/CCheckAttendanceMgr.h"
#include "foundation/lua/LuaDataScript.h"

#include <string>

template <> struct TestAccess<CCheckAttendanceMgr>
{
    // Runs script text over the manager, as the data file is run; empty on success, else
    // the failure text.
    static std::string LoadScript(CCheckAttendanceMgr& mgr, const std::string& text)
    {
        return LuaDataScript::RunText(text, "CheckAttendance", mgr.ScriptFunctions());
    }
};
