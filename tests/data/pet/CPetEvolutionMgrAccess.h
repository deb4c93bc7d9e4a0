#pragma once

#include "data/pet/CPetEvolutionMgr.h"
#include "foundation/lua/LuaDataScript.h"

#include <string>

template <> struct TestAccess<CPetEvolutionMgr>
{
    // Runs script text over the manager, as the data file is run; empty on success, else
    // the failure text.
    static std::string LoadScript(CPetEvolutionMgr& mgr, const std::string& text)
    {
        return LuaDataScript::RunText(text, "PetEvolution", mgr.ScriptFunctions());
    }
};
