// Flared rings: bubble rings that open, fade and start again (158); a turning cylinder of
// notes that fades in and out (173); and two spinning elements that fade at the end (161).

#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"

#include <algorithm>

bool CEffectPrim::ProcessPrim158()
{
    StandOnLauncher();
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1 || ++s.frameCounter <= 0)
            continue;
        s.scale += 0.07f;
        s.param = static_cast<int16_t>(s.param - 1);
        int base = s.alpha;
        if (s.param < 10)
        {
            s.param = 10;
            base = 0;
        }
        if (s.scale < 3.5f)
            s.alpha = static_cast<int16_t>(base + 10);
        else
        {
            s.alpha = static_cast<int16_t>(base - 3);
            if (s.alpha <= 0)
            {
                s.alpha = 0;
                s.scale = 2.87f;
                s.param = 74;
            }
        }
        BreatheProfile(s, k, 0.15f);
    }
    return true;
}

bool CEffectPrim::ProcessPrim173()
{
    StandOnLauncher();
    const int cap = CEffectEnvironment::Current().IsMinEffect() ? 80 : 150;
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1)
            continue;
        const int frame = ++s.frameCounter;
        if (frame <= 0)
            continue;
        s.angleStep = prim_steps::Turn(s.angleStep, 1);
        if (frame < 30)
            prim_steps::RaiseUpTo(s, 5, cap);
        if (frame > duration - 46)
            prim_steps::StepAlpha(s, -4);
        BreatheProfile(s, k, 0.3f);
    }
    return true;
}

bool CEffectPrim::ProcessPrim161()
{
    StandOnLauncher();
    for (int k = 0; k < 2; ++k)
    {
        SPrimSegment& s = segments[k];
        s.param = prim_steps::Turn(s.param, 3);
        if (++s.frameCounter > duration - 25)
            prim_steps::StepAlpha(s, -8);
    }
    return true;
}
