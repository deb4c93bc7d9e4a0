#pragma once

#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform
{

// Name resolution and the machine's own identity, IPv4 only.
class HostInfo
{
public:
    // The first IPv4 address of a host name, as dotted text. False when it does not resolve.
    static bool ResolveIPv4(const char* hostName, std::string& dotted);
    // Every IPv4 address of a host name, as dotted text, in the resolver's order.
    // False when it does not resolve to any.
    static bool ResolveAllIPv4(const char* hostName, std::vector<std::string>& dotted);

    // The machine's host name resolved to its first IPv4 address; false when it doesn't.
    static bool LocalIPv4(std::string& dotted);
    // The machine's host name resolved to all of its IPv4 addresses, in order.
    static bool LocalIPv4All(std::vector<std::string>& dotted);

    // Tests replace name resolution to hand out chosen addresses; empty is the system's.
    using Resolver = std::function<bool(const char* hostName, std::vector<std::string>& dotted)>;

    // The hardware address of the first network adapter that has one (loopback skipped).
    static bool FirstAdapterAddress(uint8_t mac[6]);

private:
    template <class> friend struct ::TestAccess;

    static std::mutex s_resolverLock;
    static Resolver s_resolver; // guarded by s_resolverLock
};

} // namespace platform
