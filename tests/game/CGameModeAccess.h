#pragma once

#include "game/mode/CGameMode.h"

#include <cstdio>

template <> struct TestAccess<CGameMode>
{
    // Queues one raise of a base stat (slot 0..5); sent by the frame while not trading.
    static void QueueStatRaise(CGameMode& mode, int slot)
    {
        if (slot >= 0 && slot < CGameMode::kStatSlots && mode.m_pendingStatRaises[slot] < 255)
            ++mode.m_pendingStatRaises[slot];
    }
    // The world the mode's packet handlers look actors up in (null: none).
    static void SetWorld(CGameMode& mode, CWorld* world) { mode.m_world = world; }
    // The name of the map the mode stands on, as its map entry keeps it.
    static void SetWorldName(CGameMode& mode, const char* name)
    {
        std::snprintf(mode.m_worldName, sizeof mode.m_worldName, "%s", name);
    }
    static int GetPendingStatRaises(const CGameMode& mode, int slot)
    {
        return slot >= 0 && slot < CGameMode::kStatSlots ? mode.m_pendingStatRaises[slot] : 0;
    }
};
