#include "game/mode/CTimerClock.h"

#include "game/replay/CReplayStream.h"
#include "platform/time/Clock.h"

uint32_t CTimerClock::Now()
{
    if (g_replayPlaying)
        return CReplayStream::GetInstance()->GetElapsed();
    return platform::Clock::Milliseconds();
}
