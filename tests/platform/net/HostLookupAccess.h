#pragma once

#include "platform/net/HostLookup.h"

template <>
struct TestAccess<platform::HostLookup>
{
    // Lookup threads still running, abandoned ones included.
    static int RunningLookups() { return platform::HostLookup::s_runningLookups.load(); }
};
