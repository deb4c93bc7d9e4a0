#pragma once

#include "platform/net/HostInfo.h"

#include <mutex>
#include <utility>

template <> struct TestAccess<platform::HostInfo>
{
    // Name resolution handing out chosen addresses; an empty resolver restores the system's.
    static void SetResolver(platform::HostInfo::Resolver resolver)
    {
        std::lock_guard<std::mutex> lock(platform::HostInfo::s_resolverLock);
        platform::HostInfo::s_resolver = std::move(resolver);
    }
};
