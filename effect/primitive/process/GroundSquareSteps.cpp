// Ground squares: the per-frame steps of the cross-fading square (148) and the animated
// square that may spin and breathe (143). Both follow their launcher.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"

bool CEffectPrim::ProcessPrim148()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
        if (s.state == 1)
            ++s.frameCounter;
    return true;
}

bool CEffectPrim::ProcessPrim143()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        ++s.frameCounter;
        // profile[2] 0 spins and breathes the square; the texture runs in both modes.
        if (s.profile[2] == 0.0f)
        {
            s.angleStep = prim_steps::Turn(s.angleStep, 6);
            s.param = prim_steps::Turn(s.param, 3);
        }
        if (s.frameCounter % 4 == 0)
        {
            s.profile[1] += 1.0f;
            if (s.profile[1] >= static_cast<float>(textureCount))
                s.profile[1] -= static_cast<float>(textureCount);
        }
    }
    return true;
}
