#pragma once

#include <cstdint>
#include <string>

namespace platform
{

// Name resolution and the machine's own identity, IPv4 only.
class HostInfo
{
public:
    // The first IPv4 address of a host name, as dotted text. False when it does not resolve.
    static bool ResolveIPv4(const char* hostName, std::string& dotted);

    // The machine's host name resolved to its first IPv4 address; false when it doesn't.
    static bool LocalIPv4(std::string& dotted);

    // The hardware address of the first network adapter that has one (loopback skipped).
    static bool FirstAdapterAddress(uint8_t mac[6]);
};

} // namespace platform
