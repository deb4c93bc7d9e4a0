// The water column (142) only counts its frames; it stays where it was launched.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"

bool CEffectPrim::ProcessPrim142()
{
    for (SPrimSegment& s : segments)
        if (prim_steps::IsStateOn(s))
            ++s.frameCounter;
    return true;
}
