#include "effect/CWarningPlaneEffect.h"

#include "platform/time/Clock.h"

bool CWarningPlaneEffect::IsAlive()
{
    if (!IsOwnerAlive())
        return false;
    if (m_endTime == 0)
        return true;
    // Compared as a difference, so that the end stays right across the tick's wrap.
    return static_cast<int32_t>(platform::Clock::Milliseconds() - m_endTime) < 0;
}
