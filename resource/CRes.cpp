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
    if (m_lockCount > 0)
        --m_lockCount;
}
