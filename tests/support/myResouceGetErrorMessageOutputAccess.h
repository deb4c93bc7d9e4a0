#pragma once

#include "foundation/thread/NSyncObject.h"
#include "platform/system/TestAccess.h"
#include "resource/myResouceGetErrorMessageOutput.h"

#include <cstddef>

template <> struct TestAccess<myResouceGetErrorMessageOutput>
{
    // The reports other threads queued that the main thread has not shown yet.
    static size_t GetPendingCount(myResouceGetErrorMessageOutput& reporter)
    {
        NSyncObject sync(reporter.m_section);
        return reporter.m_pending.size();
    }
    // Forgets the names already reported and the queued reports, so that a test sees its
    // own failures reported.
    static void Clear(myResouceGetErrorMessageOutput& reporter)
    {
        NSyncObject sync(reporter.m_section);
        reporter.m_reported.clear();
        reporter.m_pending.clear();
    }
};
