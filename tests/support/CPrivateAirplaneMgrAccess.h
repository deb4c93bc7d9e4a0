#pragma once

#include "data/airship/CPrivateAirplaneMgr.h"
#include "foundation/lua/LuaDataScript.h"

#include <string>

template <> struct TestAccess<CPrivateAirplaneMgr>
{
    // Runs script text over the manager, as the data file is run; empty on success, else
    // the failure text.
    static std::string LoadScript(CPrivateAirplaneMgr& mgr, const std::string& text)
    {
        return LuaDataScript::RunText(text, "PrivateAirplane", mgr.ScriptFunctions());
    }
};
