#pragma once

#include "platform/net/HostLookup.h"

#include <mutex>
#include <utility>

template <> struct TestAccess<platform::HostLookup>
{
    // Lookup threads still running, abandoned ones included.
    static int RunningLookups() { return platform::HostLookup::s_runningLookups.load(); }
    // Replaces the system resolver for the lookups started afterwards; an empty one
    // restores it.
    static void SetResolver(platform::HostLookup::Resolver resolver)
    {
        std::lock_guard<std::mutex> lock(platform::HostLookup::s_resolverLock);
        platform::HostLookup::s_resolver = std::move(resolver);
    }
};
