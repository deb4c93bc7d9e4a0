#pragma once

#include "platform/system/TestAccess.h"
#include "platform/time/Clock.h"
#include "session/CSessionMgr.h"

#include <cstdint>

template <> struct TestAccess<CSessionMgr>
{
    // The wall-clock estimate (local service time) in milliseconds, wrapping at 32 bits.
    static uint32_t Clock(const CSessionMgr& session)
    {
        return session.m_clockBase + platform::Clock::Milliseconds();
    }
    // A status value of the value map; 0 for a type not in it.
    static int StatusValue(const CSessionMgr& session, int type)
    {
        const auto it = session.m_intTable.find(type);
        return it == session.m_intTable.end() ? 0 : it->second;
    }
};
