#pragma once

#include "platform/system/TestAccess.h"
#include "windows/posting/CConnectSnsMgr.h"

template <> struct TestAccess<CConnectSnsMgr>
{
    // The manager made at start-up, or null.
    static const CConnectSnsMgr* Instance() { return CConnectSnsMgr::s_instance; }
};
