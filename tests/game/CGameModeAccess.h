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
    static int GetPendingStatRaises(const CGameMode& mode, int slot)
    {
        return slot >= 0 && slot < CGameMode::kStatSlots ? mode.m_pendingStatRaises[slot] : 0;
    }
};
