#include "foundation/thread/NIPAddr.h"

#include "foundation/thread/ThreadSafeBuffer.h"
#include "platform/net/HostInfo.h"

#include <cstdio>
#include <cstring>

namespace
{

void ToOctets(uint32_t networkOrder, uint8_t octets[4])
{
    std::memcpy(octets, &networkOrder, 4);
}

uint32_t HostOrder(uint32_t networkOrder)
{
    uint8_t o[4];
    ToOctets(networkOrder, o);
    return (uint32_t{o[0]} << 24) | (uint32_t{o[1]} << 16) | (uint32_t{o[2]} << 8) | o[3];
}

void PrintDotted(uint32_t networkOrder, char* buffer, size_t size)
{
    uint8_t o[4];
    ToOctets(networkOrder, o);
    std::snprintf(buffer, size, "%u.%u.%u.%u", o[0], o[1], o[2], o[3]);
}

} // namespace

uint32_t NIPAddr::FromOctets(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    const uint8_t o[4] = {a, b, c, d};
    uint32_t value = 0;
    std::memcpy(&value, o, 4);
    return value;
}

uint32_t NIPAddr::ParseDotted(const std::string& dotted)
{
    uint8_t octets[4] = {0, 0, 0, 0};
    size_t pos = 0;
    for (int part = 0; part < 4; ++part)
    {
        if (part > 0)
        {
            if (pos >= dotted.size() || dotted[pos] != '.')
                return kInvalid;
            ++pos;
        }
        unsigned value = 0;
        size_t digits = 0;
        while (pos < dotted.size() && dotted[pos] >= '0' && dotted[pos] <= '9' && digits < 4)
        {
            value = value * 10 + static_cast<unsigned>(dotted[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0 || digits > 3 || value > 255)
            return kInvalid;
        octets[part] = static_cast<uint8_t>(value);
    }
    if (pos != dotted.size())
        return kInvalid;
    return FromOctets(octets[0], octets[1], octets[2], octets[3]);
}

void NIPAddr::SetText(const std::string& dotted)
{
    m_address = ParseDotted(dotted);
}

const char* NIPAddr::GetText() const
{
    static ThreadSafeBuffer buffers;
    char* buffer = buffers.GetBuffer();
    PrintDotted(m_address, buffer, buffers.GetSize());
    return buffer;
}

const char* NIPAddr::ToString(const NIPAddr& value)
{
    static ThreadSafeBuffer buffers(16);
    char* buffer = buffers.GetBuffer();
    PrintDotted(value.m_address, buffer, buffers.GetSize());
    return buffer;
}

bool NIPAddr::IsPrivate(uint32_t networkOrder)
{
    struct Range
    {
        const char* low;
        const char* high;
    };
    static const Range ranges[] = {
        {"10.0.0.0", "10.255.255.255"},
        {"172.16.0.0", "172.31.255.255"},
        {"192.168.0.0", "192.168.255.255"},
    };
    uint32_t host = HostOrder(networkOrder);
    for (const Range& range : ranges)
        if (host >= HostOrder(ParseDotted(range.low)) && host <= HostOrder(ParseDotted(range.high)))
            return true;
    return false;
}

uint32_t NIPAddr::PickAddress(const std::vector<uint32_t>& networkOrder, bool wantPublic)
{
    for (uint32_t address : networkOrder)
        if (IsPrivate(address) != wantPublic)
            return address;
    return 0;
}

uint32_t NIPAddr::GetLocalAddress(bool wantPublic)
{
    std::vector<std::string> dotted;
    if (!platform::HostInfo::LocalIPv4All(dotted))
        return 0;
    std::vector<uint32_t> addresses;
    for (const std::string& text : dotted)
    {
        const uint32_t address = ParseDotted(text);
        if (address != kInvalid)
            addresses.push_back(address);
    }
    return PickAddress(addresses, wantPublic);
}
