#include "platform/net/HostInfo.h"

#include <arpa/inet.h>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netpacket/packet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform
{

bool HostInfo::ResolveIPv4(const char* hostName, std::string& dotted)
{
    if (!hostName || !*hostName)
        return false;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (::getaddrinfo(hostName, nullptr, &hints, &res) != 0 || !res)
        return false;
    bool ok = false;
    for (addrinfo* p = res; p; p = p->ai_next)
    {
        if (p->ai_family == AF_INET && p->ai_addr)
        {
            char buf[INET_ADDRSTRLEN] = {};
            const auto* sa = reinterpret_cast<const sockaddr_in*>(p->ai_addr);
            if (::inet_ntop(AF_INET, &sa->sin_addr, buf, sizeof buf))
            {
                dotted = buf;
                ok = true;
                break;
            }
        }
    }
    ::freeaddrinfo(res);
    return ok;
}

bool HostInfo::LocalIPv4(std::string& dotted)
{
    char name[100] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return false;
    return ResolveIPv4(name, dotted);
}

bool HostInfo::FirstAdapterAddress(uint8_t mac[6])
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    bool found = false;
    for (ifaddrs* p = list; p && !found; p = p->ifa_next)
    {
        if (!p->ifa_addr || p->ifa_addr->sa_family != AF_PACKET || (p->ifa_flags & IFF_LOOPBACK))
            continue;
        const auto* ll = reinterpret_cast<const sockaddr_ll*>(p->ifa_addr);
        if (ll->sll_halen < 6)
            continue;
        static const uint8_t zero[6] = {};
        if (std::memcmp(ll->sll_addr, zero, 6) == 0)
            continue;
        std::memcpy(mac, ll->sll_addr, 6);
        found = true;
    }
    ::freeifaddrs(list);
    return found;
}

} // namespace platform
