#pragma once

#include "game/mode/CSchedule.h"

#include <cstdint>

// A maintenance countdown the server orders: hourly notices of the time left while an
// hour or more remains, then notices at 30, 15, 10, 5, 3 and 1 minutes before the target.
class CPartialShutDownSchedule : public CSchedule
{
public:
    static constexpr int kThresholds = 6;

    CPartialShutDownSchedule(int32_t startTime, int32_t interval, int32_t repeatMode);
    void SetTimes(int32_t targetTime, int32_t startTime);
    void OnTime(int32_t now) override;

    int32_t m_startTime = 0;
    int32_t m_targetTime = 0;
    int32_t m_secondsLeft = 0;
    int32_t m_noticeIndex = 0;

private:
    // The interval to the next threshold the seconds left are above.
    void ChooseNextNotice();
};
