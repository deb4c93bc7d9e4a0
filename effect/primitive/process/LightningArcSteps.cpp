// Lightning arcs (135): the arc and its three echoes stand on a foot 10 units above the
// launcher, turn their heading 2 degrees a tick (each echo 10 ticks after the one before)
// and fade from tick 60. The half-circle profile is laid once, on the first tick.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"

#include <algorithm>

namespace
{

// The number of arc points an element carries in corners[1].y, at most what its profile
// holds.
int ArcPointCount(const SPrimSegment& s)
{
    return std::clamp(static_cast<int>(s.corners[1].y), 0, SPrimSegment::kProfilePoints - 1);
}

// The profile angles 180, 180, 171, ..., 9: point 0 climbs by 9 degrees a step and the
// profile shifts behind it until it would pass 180.
void LayArcProfile(SPrimSegment& s)
{
    const int n = ArcPointCount(s);
    for (int step = 0; step < 21; ++step)
    {
        s.profile[0] += 9.0f;
        if (s.profile[0] > 180.0f)
        {
            s.profile[0] = 180.0f;
            continue;
        }
        for (int j = n; j >= 1; --j)
            s.profile[j] = s.profile[j - 1];
    }
}

} // namespace

bool CEffectPrim::ProcessPrim135()
{
    StandOnLauncher();
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1)
            continue;
        const int frame = ++s.frameCounter;
        s.corners[0] = {position.x, position.y - 10.0f, position.z};
        if (frame <= 0)
            continue;
        if (frame > 10 * k)
            s.param = prim_steps::Turn(s.param, s.angle == 1 ? 2 : -2);
        if (frame > 60)
            prim_steps::StepAlpha(s, -6);
        if (frame == 1)
            LayArcProfile(s);
    }
    return true;
}
