#pragma once

#include <cstdint>

// A task the time scheduler runs at a time or every so many whole seconds. Due when the
// interval is above 0 and more than interval seconds have passed since the last time.
class CSchedule
{
public:
    enum RepeatMode
    {
        ONCE = 0,
        REPEAT = 1,
        REPEAT_RANDOM = 2, // a fresh interval of 30 to 330 seconds after each run
    };

    CSchedule(int32_t startTime, int32_t interval, int32_t repeatMode, int32_t id, int32_t tag);
    virtual ~CSchedule() = default;
    CSchedule(const CSchedule&) = delete;
    CSchedule& operator=(const CSchedule&) = delete;

    // What runs when the schedule is due. The base ends a one-shot schedule, draws a new
    // interval in random mode and restarts the wait from now.
    virtual void OnTime(int32_t now);

    bool IsDue(int32_t now) const;

    // The next id of the process-wide counter (the first is 1).
    static int32_t NextId();

    int32_t m_id;
    int32_t m_lastTime;
    int32_t m_interval;
    int32_t m_repeatMode;
    uint8_t m_active = 1;
    uint8_t m_paused = 0;
    int32_t m_tag;
};
