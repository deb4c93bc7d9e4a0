// Camera-facing flashes: a flickering square that bobs above the launcher (156), squares
// that drop to the ground and fade (157), and a pulsing square or rectangle (160).

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

namespace
{

// A pulse phase one step on, within a turn.
void StepPulse(float& phase, float by)
{
    phase += by;
    if (phase >= 360.0f)
        phase -= 360.0f;
}

} // namespace

bool CEffectPrim::ProcessPrim156()
{
    FaceLayersToCamera();
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true;
    ++s.frameCounter;
    StepPulse(s.profile[8], 5.0f);
    s.angleStep = prim_steps::Turn(s.angleStep, 1);
    s.corners[0] = {position.x, SinDeg(s.angleStep) * 3.0f + position.y - 6.0f, position.z};
    s.corners[2].y = position.y - 6.0f;
    return true;
}

bool CEffectPrim::ProcessPrim157()
{
    FaceLayersToCamera();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        if (++s.frameCounter < 10)
            s.alpha = static_cast<int16_t>(s.alpha + 25);
        s.alpha = static_cast<int16_t>(std::min<int>(s.alpha, 255));
        // It falls to the ground, then fades there.
        if (s.corners[0].y < 0.0f)
            s.corners[0].y = std::min(s.corners[0].y + s.distance, 0.0f);
        else
            s.alpha = static_cast<int16_t>(s.alpha - 15);
        s.corners[0].x = CosDeg(s.angle2) * s.profile[0];
        s.corners[0].z = SinDeg(s.angle2) * s.profile[0];
        if (s.angle2 >= 360)
            s.angle2 = static_cast<int16_t>(s.angle2 - 360);
        if (s.alpha < 0)
        {
            s.alpha = 0;
            s.state = 0;
        }
    }
    return true;
}

bool CEffectPrim::ProcessPrim160()
{
    FaceLayersToCamera();
    StandOnLauncher();
    SPrimSegment& s = segments[0];
    if (s.state != 1)
        return true;
    if (++s.frameCounter < 30)
    {
        if (s.pointDone[4] == 31)
            s.alpha = static_cast<int16_t>(s.alpha + 8);
        else
            prim_steps::RaiseUpTo(s, 3, 60);
    }
    s.alpha = static_cast<int16_t>(std::clamp<int>(s.alpha, 0, 255));
    StepPulse(s.profile[8], 1.0f);
    s.corners[0] = {position.x, s.corners[2].y, position.z};
    return true;
}
