#include "session/CSessionHost.h"

#include "platform/system/SystemMemory.h"

#include <chrono>
#include <ctime>

CSessionHost::UtcTime CSessionHost::GetUtcTime()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    UtcTime out;
    out.year = parts.tm_year + 1900;
    out.month = parts.tm_mon + 1;
    out.day = parts.tm_mday;
    out.hour = parts.tm_hour;
    out.minute = parts.tm_min;
    out.second = parts.tm_sec;
    out.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return out;
}

uint32_t CSessionHost::GetUnixTime()
{
    return static_cast<uint32_t>(std::time(nullptr));
}

uint64_t CSessionHost::GetPhysicalMemoryBytes()
{
    return platform::SystemMemory::PhysicalBytes();
}
