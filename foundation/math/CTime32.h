#pragma once

#include "foundation/math/CTime32Parts.h"

#include <cstdint>
#include <ctime>

// A 32-bit calendar time in seconds since 1970 UTC, read back as local date parts. A time
// that does not fit 32 bits (or local parts that name no time) becomes -1.
class CTime32
{
public:
    CTime32() = default;
    explicit CTime32(int64_t time) { Assign(time); }

    void Set(int year, int month, int day, int hour, int minute, int second, int daylight);
    void SetDateHour(int16_t year, int16_t month, int16_t day, int16_t hour);
    void Assign(int64_t time);
    int32_t SetNow();
    // Adds to the local day, hour and minute; overflowing parts carry.
    int32_t AddDayHourMinute(int days, int hours, int minutes);

    bool IsPast() const;
    bool IsEarlierThan(int64_t other) const { return m_time < other; }

    // A negative time is first set to 0.
    CTime32Parts GetParts();
    void GetDateHour(int16_t* year, int16_t* month, int16_t* day, int16_t* hour) const;
    int GetYear() const { return Local().tm_year + 1900; }
    int GetMonth() const { return Local().tm_mon + 1; }
    int GetDay() const { return Local().tm_mday; }
    int GetHour() const { return Local().tm_hour; }
    int GetMinute() const { return Local().tm_min; }
    int GetSecond() const { return Local().tm_sec; }

    int32_t Get() const { return m_time; }

private:
    std::tm Local() const;
    void SetFromLocal(std::tm& parts);

    int32_t m_time = 0;
};
