#include "app/CConfigMgr.h"

#include "platform/time/Clock.h"

#include <chrono>
#include <new>

CConfigMgr* g_configMgr = nullptr;

bool CConfigMgr::s_counterMissing = false;

CConfigMgr::CConfigMgr()
{
    Reinit();
    m_initialised = true;
}

void CConfigMgr::Reinit()
{
    m_highResolution = !s_counterMissing;
    // The steady clock counts nanoseconds.
    m_frequency = m_highResolution ? 1000000000 : 1000000;
    m_ticksPerFrame = m_frequency / 60;
}

bool CConfigMgr::GetCounter(int64_t* out) const
{
    if (!out)
        return false;
    if (m_highResolution)
    {
        *out = std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
                   .count();
        return true;
    }
    *out = static_cast<int64_t>(platform::Clock::Milliseconds()) * 1000;
    return true;
}

bool CConfigMgr::CreateInstance()
{
    if (g_configMgr)
        return false;
    auto* mgr = new (std::nothrow) CConfigMgr;
    if (!mgr)
        return false;
    g_configMgr = mgr;
    return mgr->IsInitialised();
}

void CConfigMgr::DestroyInstance()
{
    delete g_configMgr;
    g_configMgr = nullptr;
}
