#include "platform/net/HostInfo.h"

#include <arpa/inet.h>
#include <cstring>
#include <ifaddrs.h>
#include <mutex>
#include <net/if.h>
#include <netdb.h>
#include <netpacket/packet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform
{

std::mutex HostInfo::s_resolverLock;
HostInfo::Resolver HostInfo::s_resolver;

namespace
{

bool SystemResolve(const char* hostName, std::vector<std::string>& dotted)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    if (::getaddrinfo(hostName, nullptr, &hints, &res) != 0 || !res)
        return false;
    for (addrinfo* p = res; p; p = p->ai_next)
    {
        if (p->ai_family != AF_INET || !p->ai_addr)
            continue;
        char buf[INET_ADDRSTRLEN] = {};
        const auto* sa = reinterpret_cast<const sockaddr_in*>(p->ai_addr);
        if (::inet_ntop(AF_INET, &sa->sin_addr, buf, sizeof buf))
            dotted.emplace_back(buf);
    }
    ::freeaddrinfo(res);
    return !dotted.empty();
}

} // namespace

bool HostInfo::ResolveAllIPv4(const char* hostName, std::vector<std::string>& dotted)
{
    dotted.clear();
    if (!hostName || !*hostName)
        return false;
    Resolver resolver;
    {
        std::lock_guard<std::mutex> lock(s_resolverLock);
        resolver = s_resolver;
    }
    if (resolver)
        return resolver(hostName, dotted) && !dotted.empty();
    return SystemResolve(hostName, dotted);
}

bool HostInfo::ResolveIPv4(const char* hostName, std::string& dotted)
{
    std::vector<std::string> all;
    if (!ResolveAllIPv4(hostName, all))
        return false;
    dotted = all.front();
    return true;
}

bool HostInfo::LocalIPv4All(std::vector<std::string>& dotted)
{
    // Host names are at most 255 characters; the buffer keeps room for the terminator.
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
    {
        dotted.clear();
        return false;
    }
    return ResolveAllIPv4(name, dotted);
}

bool HostInfo::LocalIPv4(std::string& dotted)
{
    std::vector<std::string> all;
    if (!LocalIPv4All(all))
        return false;
    dotted = all.front();
    return true;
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
