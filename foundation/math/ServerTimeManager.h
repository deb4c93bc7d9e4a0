#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// A clock of 100-nanosecond units since 1970 UTC that runs with the system time plus an
// offset in seconds, and keeps the local date parts of its last refresh.
class ServerTimeManager
{
public:
    enum Unit
    {
        kNanoseconds = 0,
        kMicroseconds = 1,
        kMilliseconds = 2,
        kSeconds = 3,
    };

    ServerTimeManager();
    virtual ~ServerTimeManager() = default;

    // The one instance, made on first use.
    static ServerTimeManager* GetInstance();
    static void DestroyInstance();

    void Update();
    void ResetOffset();
    void AddOffset(int64_t seconds, int minutes, int hours);

    int64_t GetNow();
    int64_t GetNowAbsolute();
    // |time - clock| in the unit (any other unit: 100-nanosecond units), after a refresh.
    int64_t GetElapsed(int64_t time, int unit);
    int64_t GetTimeAfterMs(int64_t milliseconds);
    bool GetLocalTm(std::tm* out) const;

    int64_t GetClock() const { return m_clock; }
    int64_t GetOffset() const { return m_offset; }
    int GetYear() const { return m_year; }
    int GetMonth() const { return m_month; }
    int GetDay() const { return m_day; }
    int GetHour() const { return m_hour; }
    int GetMinute() const { return m_minute; }
    int GetSecond() const { return m_second; }
    // "YYYY/MM/DD hh:mm:ss" of the stored parts.
    void ToString(std::string& out) const;

private:
    void RefreshParts();

    int64_t m_clock;
    int64_t m_offset = 0;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_hour = 0;
    int m_minute = 0;
    int m_second = 0;
};
