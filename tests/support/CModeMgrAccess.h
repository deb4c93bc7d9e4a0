#pragma once

#include "app/CModeMgr.h"

template <> struct TestAccess<CModeMgr>
{
    // Back to the state of program start (tests run several loops in one process).
    static void Reset(CModeMgr& modes)
    {
        modes.m_running = 1;
        modes.m_curMode = nullptr;
        modes.m_modeType = modes.m_nextModeType = 0;
        modes.m_worldName[0] = modes.m_nextWorldName[0] = '\0';
    }
};
