#pragma once

#include "foundation/shell/CShellHooks.h"
#include "game/mode/ItemWindowHooks.h"

// What a test that installed a subsystem's window hooks takes back as it ends, so that
// the next test starts without them.

// The refining, grade enchant and enchant windows' hooks.
inline void RemoveItemImproveHooks()
{
    g_itemWindowHooks.setRefineList = nullptr;
    g_itemWindowHooks.setRefiningStage = nullptr;
    g_itemWindowHooks.clearRefiningItem = nullptr;
    g_itemWindowHooks.setGradeEnchantInfo = nullptr;
    g_itemWindowHooks.setGradeEnchantState = nullptr;
    g_itemWindowHooks.clearGradeEnchantItem = nullptr;
    g_itemWindowHooks.openEnchant = nullptr;
    g_itemWindowHooks.showEnchantResult = nullptr;
}

// The scripts' feed of the windows that take script data.
inline void RemoveScriptFedHooks()
{
    g_shellHooks.scripts.addToWindow = nullptr;
}

// The random boxes' hooks.
inline void RemoveVorizaHooks()
{
    g_itemWindowHooks.setRandomBoxValue = nullptr;
    g_itemWindowHooks.endRandomBoxWait = nullptr;
}
