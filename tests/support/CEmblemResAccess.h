#pragma once

#include "platform/system/TestAccess.h"
#include "resource/CEmblemRes.h"

#include <mutex>

template <> struct TestAccess<CEmblemRes>
{
    // Forgets the emblems that failed to decode, so the next load decodes them afresh.
    static void ClearBadEmblems()
    {
        std::lock_guard<std::mutex> lock(CEmblemRes::BadMutex());
        CEmblemRes::BadNames().clear();
    }
};
