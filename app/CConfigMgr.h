#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>

// Frame-timing configuration: the rate of the high-resolution counter and the counter
// ticks of one 60 Hz frame.
class CConfigMgr
{
public:
    static bool CreateInstance();
    static void DestroyInstance();

    virtual ~CConfigMgr() = default;

    void Reinit();
    bool GetCounter(int64_t* out) const;
    bool IsInitialised() const { return m_initialised; }
    bool HasHighResolutionCounter() const { return m_highResolution; }
    int64_t GetFrequency() const { return m_frequency; }
    int64_t GetTicksPerFrame() const { return m_ticksPerFrame; }

private:
    template <class> friend struct ::TestAccess;

    CConfigMgr();

    // Set by tests: the manager is built as if the high-resolution counter were missing.
    static bool s_counterMissing;

    bool m_initialised = false;
    bool m_highResolution = false;
    int64_t m_frequency = 0;
    int64_t m_ticksPerFrame = 0;
};

extern CConfigMgr* g_configMgr;
