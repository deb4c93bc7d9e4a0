// Blades and kite chains: fan blades that flash in and fade (154, left where they were
// bound), and the wedge, blade, kite chains and band of 162 to 166, which follow their
// launcher and stream their texture frames.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"

#include <algorithm>

namespace
{

// A flow offset that dropped below 0 comes back by one spacing.
void WrapFlow(float& offset, float by, float spacing)
{
    offset -= by;
    if (offset < 0.0f)
        offset += spacing;
}

} // namespace

void CEffectPrim::StepTextureCounter(SPrimSegment& s) const
{
    s.profile[1] += 1.0f;
    if (s.profile[1] >= static_cast<float>(textureCount))
        s.profile[1] = 0.0f;
}

bool CEffectPrim::ProcessPrim154()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        if (s.frameCounter++ < 15)
            s.alpha = static_cast<int16_t>(std::min(s.alpha + 13, 255));
        if (s.frameCounter > 20)
            prim_steps::DimOrSwitchOff(s, 3);
    }
    return true;
}

bool CEffectPrim::ProcessPrim162()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
        if (s.state == 1)
            ++s.frameCounter;
    return true;
}

bool CEffectPrim::ProcessPrim163()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
        if (s.state == 1 && ++s.frameCounter > 0)
            StepTextureCounter(s);
    return true;
}

bool CEffectPrim::ProcessPrim164()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || ++s.frameCounter <= 0)
            continue;
        StepTextureCounter(s);
        // The kites stream toward the primitive, one spacing at a time.
        WrapFlow(s.scale, 1.0f, s.distance);
    }
    return true;
}

bool CEffectPrim::ProcessPrim165()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || ++s.frameCounter <= 0)
            continue;
        s.alpha = static_cast<int16_t>(std::min(s.alpha + 2, std::max<int>(s.alpha, 255)));
        StepTextureCounter(s);
        WrapFlow(s.scale, 0.66f, s.distance);
        WrapFlow(s.profile[10], 1.0f, s.distance);
    }
    return true;
}

bool CEffectPrim::ProcessPrim166()
{
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || ++s.frameCounter <= 0)
            continue;
        StepTextureCounter(s);
        s.profile[9] += s.profile[2];
        if (s.profile[9] >= 1.0f)
            s.profile[9] -= 1.0f;
    }
    return true;
}
