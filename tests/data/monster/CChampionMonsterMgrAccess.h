#pragma once

#include "data/monster/CChampionMonsterMgr.h"
#include "foundation/lua/LuaDataScript.h"

#include <string>

template <> struct TestAccess<CChampionMonsterMgr>
{
    // Runs script text over the manager, as the data file is run; empty on success, else
    // the failure text.
    static std::string LoadScript(CChampionMonsterMgr& mgr, const std::string& text)
    {
        return LuaDataScript::RunText(text, "ChampionMonster", mgr.ScriptFunctions(),
                                      LuaDataScript::kRefusedFound);
    }
};
