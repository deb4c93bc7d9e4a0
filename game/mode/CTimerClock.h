#pragma once

#include <cstdint>

// The clock that timed statuses and skill cooldowns run on, in ms: the playback position
// while a replay plays (it stands still in a pause and runs at the playback speed), else
// the system clock. Their end times are stamped and read on it, so that the time left
// follows a playback as it was recorded.
class CTimerClock
{
public:
    static uint32_t Now();
};
