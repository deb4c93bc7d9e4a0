#pragma once

#include "foundation/lua/LuaScriptSource.h"
#include "platform/system/TestAccess.h"

#include <utility>

template <> struct TestAccess<LuaScriptSource>
{
    // Replaces the source; null restores the file manager's. Returns the previous one
    // (null when it was the file manager's).
    static LuaScriptSource* SetCurrent(LuaScriptSource* source)
    {
        return std::exchange(LuaScriptSource::Override(), source);
    }
};
