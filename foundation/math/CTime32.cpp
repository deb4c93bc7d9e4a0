#include "foundation/math/CTime32.h"

#include "foundation/math/NSystemTime.h"

#include <limits>

void CTime32::Assign(int64_t time)
{
    if (time < std::numeric_limits<int32_t>::min() || time > std::numeric_limits<int32_t>::max())
        m_time = -1;
    else
        m_time = static_cast<int32_t>(time);
}

void CTime32::SetFromLocal(std::tm& parts)
{
    int64_t seconds = -1;
    if (!NSystemTime::FromLocal(parts, seconds))
        seconds = -1;
    Assign(seconds);
}

void CTime32::Set(int year, int month, int day, int hour, int minute, int second, int daylight)
{
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = daylight;
    SetFromLocal(parts);
}

void CTime32::SetDateHour(int16_t year, int16_t month, int16_t day, int16_t hour)
{
    Set(year, month, day, hour, 0, 0, 0);
}

int32_t CTime32::SetNow()
{
    Assign(NSystemTime::NowSeconds());
    return m_time;
}

int32_t CTime32::AddDayHourMinute(int days, int hours, int minutes)
{
    std::tm parts = Local();
    parts.tm_mday += days;
    parts.tm_hour += hours;
    parts.tm_min += minutes;
    parts.tm_isdst = -1; // let the zone decide across a daylight-saving change
    SetFromLocal(parts);
    return m_time;
}

bool CTime32::IsPast() const
{
    return m_time < NSystemTime::NowSeconds();
}

std::tm CTime32::Local() const
{
    std::tm parts{};
    if (!NSystemTime::ToLocal(m_time, parts))
        parts = std::tm{};
    return parts;
}

CTime32Parts CTime32::GetParts()
{
    if (m_time < 0)
        m_time = 0;
    std::tm local = Local();
    CTime32Parts parts;
    parts.year = static_cast<int16_t>(local.tm_year + 1900);
    parts.month = static_cast<int16_t>(local.tm_mon + 1);
    parts.day = static_cast<int16_t>(local.tm_mday);
    parts.hour = static_cast<int16_t>(local.tm_hour);
    parts.minute = static_cast<int16_t>(local.tm_min);
    parts.second = static_cast<int16_t>(local.tm_sec);
    return parts;
}

void CTime32::GetDateHour(int16_t* year, int16_t* month, int16_t* day, int16_t* hour) const
{
    std::tm local = Local();
    if (year)
        *year = static_cast<int16_t>(local.tm_year + 1900);
    if (month)
        *month = static_cast<int16_t>(local.tm_mon + 1);
    if (day)
        *day = static_cast<int16_t>(local.tm_mday);
    if (hour)
        *hour = static_cast<int16_t>(local.tm_hour);
}
