#pragma once

#include "app/CConfigMgr.h"

template <> struct TestAccess<CConfigMgr>
{
    // The next manager is built as if the high-resolution counter were missing.
    static void SetCounterMissing(bool missing) { CConfigMgr::s_counterMissing = missing; }
};
