#pragma once

#include "session/CPingLog.h"

template <> struct TestAccess<CPingLog>
{
    // Forgets the pending requests and the first send time, as at the program's start.
    static void Reset(CPingLog& log)
    {
        log.m_pending.clear();
        log.m_firstSend = 0;
    }
};
