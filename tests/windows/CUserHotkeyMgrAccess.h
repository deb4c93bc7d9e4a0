#pragma once

#include "data/hotkey/CUserHotkeyMgr.h"

template <> struct TestAccess<CUserHotkeyMgr>
{
    // The saves made in the hotkey window this run.
    static int SaveCount() { return CUserHotkeyMgr::s_saves; }
};
