#include "resource/CRes.h"

#include "platform/time/Clock.h"

#include <cstdio>

void CRes::ReportNotFound(const char* fileName)
{
    std::fprintf(stderr, "ResourceError : Can't find file %s\n", fileName ? fileName : "");
}

int CRes::Lock()
{
    return ++m_lockCount;
}

void CRes::Unlock()
{
    m_lastUseTime = platform::Clock::Milliseconds();
    int32_t count = m_lockCount.load();
    while (count > 0 && !m_lockCount.compare_exchange_weak(count, count - 1))
    {
    }
}
