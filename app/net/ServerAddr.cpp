#include "app/net/ServerAddr.h"

#include <cstring>

namespace
{

template <size_t N> void CopyBounded(char (&dst)[N], const char* src)
{
    std::memset(dst, 0, N);
    if (!src)
        return;
    size_t n = strnlen(src, N - 1);
    std::memcpy(dst, src, n);
}

} // namespace

void ServerAddr::SetIp(const char* text)
{
    CopyBounded(ip, text);
}

void ServerAddr::SetAddr(const char* text)
{
    CopyBounded(addr, text);
}

void ServerAddr::Clear()
{
    std::memset(ip, 0, sizeof ip);
    std::memset(addr, 0, sizeof addr);
    port = 0;
}
