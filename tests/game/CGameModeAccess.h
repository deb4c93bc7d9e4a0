#pragma once

#include "game/mode/CGameMode.h"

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
    static int GetPendingStatRaises(const CGameMode& mode, int slot)
    {
        return slot >= 0 && slot < CGameMode::kStatSlots ? mode.m_pendingStatRaises[slot] : 0;
    }
};
