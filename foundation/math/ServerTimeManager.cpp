#include "foundation/math/ServerTimeManager.h"

#include "foundation/math/NSystemTime.h"

#include <cstdio>
#include <memory>

namespace
{

constexpr int64_t kUnitsPerSecond = 10000000;

std::unique_ptr<ServerTimeManager> g_instance;

int64_t SystemUnits()
{
    return NSystemTime::NowMicroseconds() * 10;
}

int64_t Abs(int64_t value)
{
    return value < 0 ? -value : value;
}

} // namespace

ServerTimeManager::ServerTimeManager() : m_clock(SystemUnits()) {}

ServerTimeManager* ServerTimeManager::GetInstance()
{
    if (!g_instance)
        g_instance = std::make_unique<ServerTimeManager>();
    return g_instance.get();
}

void ServerTimeManager::DestroyInstance()
{
    g_instance.reset();
}

void ServerTimeManager::RefreshParts()
{
    std::tm local{};
    if (!GetLocalTm(&local))
        return;
    m_year = local.tm_year + 1900;
    m_month = local.tm_mon + 1;
    m_day = local.tm_mday;
    m_hour = local.tm_hour;
    m_minute = local.tm_min;
    m_second = local.tm_sec;
}

void ServerTimeManager::Update()
{
    m_clock = SystemUnits() + m_offset * kUnitsPerSecond;
    RefreshParts();
}

void ServerTimeManager::ResetOffset()
{
    m_offset = 0;
    Update();
}

void ServerTimeManager::AddOffset(int64_t seconds, int minutes, int hours)
{
    int64_t added = seconds + static_cast<int64_t>(minutes) * 60 + static_cast<int64_t>(hours) * 3600;
    m_offset += added;
    m_clock += added * kUnitsPerSecond;
    RefreshParts();
}

int64_t ServerTimeManager::GetNow()
{
    Update();
    return m_clock;
}

int64_t ServerTimeManager::GetNowAbsolute()
{
    Update();
    return Abs(m_clock);
}

int64_t ServerTimeManager::GetElapsed(int64_t time, int unit)
{
    Update();
    int64_t diff = Abs(time - m_clock);
    switch (unit)
    {
    case kNanoseconds:
        return diff * 100;
    case kMicroseconds:
        return diff / 10;
    case kMilliseconds:
        return diff / 10000;
    case kSeconds:
        return diff / kUnitsPerSecond;
    default:
        return diff;
    }
}

int64_t ServerTimeManager::GetTimeAfterMs(int64_t milliseconds)
{
    Update();
    return Abs(m_clock + milliseconds * 10000);
}

bool ServerTimeManager::GetLocalTm(std::tm* out) const
{
    if (!out)
        return false;
    int64_t seconds =
        m_clock >= 0 ? m_clock / kUnitsPerSecond : -((-m_clock + kUnitsPerSecond - 1) / kUnitsPerSecond);
    return NSystemTime::ToLocal(seconds, *out);
}

void ServerTimeManager::ToString(std::string& out) const
{
    char text[64];
    std::snprintf(text, sizeof(text), "%04d/%02d/%02d %02d:%02d:%02d", m_year, m_month, m_day, m_hour,
                  m_minute, m_second);
    out = text;
}
