// Wobbling profile rings: bands around the launcher whose flare profile breathes. The
// flame crown (149) turns and fades in and out; the bursting bands (144, and 139 with its
// colour changing every 25 frames) open, fade and start again.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

void CEffectPrim::BreatheProfile(SPrimSegment& s, int k, float amplitude)
{
    const int frame = s.frameCounter;
    int phase = k < 2 ? frame + 90 * k : (frame + 45 * k) * 2;
    phase %= 360;
    const float r = s.distance;
    const float wobble = r * amplitude * SinDeg(phase);
    for (int j = 0; j < SPrimSegment::kProfilePoints; ++j)
        s.profile[j] = r + SinDeg(9 * j) * wobble;
}

void CEffectPrim::StepBurstingBand(SPrimSegment& s, int fadeIn, int16_t restartTilt)
{
    s.param = static_cast<int16_t>(s.param - 1);
    s.scale += 0.07f;
    if (s.param < 10)
    {
        s.param = 10;
        s.alpha = 0;
    }
    if (s.scale < 4.0f)
    {
        s.alpha = static_cast<int16_t>(s.alpha + fadeIn);
        return;
    }
    s.alpha = static_cast<int16_t>(s.alpha - 3);
    if (s.alpha > 0)
        return;
    s.alpha = 0;
    // A band that fades out within the last 30 frames stays out.
    if (s.frameCounter < duration - 30)
    {
        s.scale = 3.37f;
        s.param = restartTilt;
    }
}

bool CEffectPrim::ProcessPrim144()
{
    StandOnLauncher();
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1 || ++s.frameCounter <= 0)
            continue;
        StepBurstingBand(s, 10, 74);
        BreatheProfile(s, k);
    }
    return true;
}

bool CEffectPrim::ProcessPrim139()
{
    StandOnLauncher();
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1)
            continue;
        const int frame = ++s.frameCounter;
        // The colour preset changes every 25 frames; the latest element to reach a
        // change sets it.
        switch (frame % 100)
        {
        case 0:
            height = 4.0f;
            break;
        case 25:
            height = 6.0f;
            break;
        case 50:
            height = 7.0f;
            break;
        case 75:
            height = 8.0f;
            break;
        default:
            break;
        }
        if (frame <= 0)
            continue;
        const bool slow = s.angle == 22;
        StepBurstingBand(s, slow ? 5 : 10, slow ? 64 : 74);
        BreatheProfile(s, k);
    }
    return true;
}

bool CEffectPrim::ProcessPrim149()
{
    StandOnLauncher();
    for (int k = 0; k < kSegmentCount; ++k)
    {
        SPrimSegment& s = segments[k];
        if (s.state != 1)
            continue;
        const int frame = ++s.frameCounter;
        if (frame <= 0)
            continue;
        s.angleStep = prim_steps::Turn(s.angleStep, 3);
        if (frame < 30)
            prim_steps::RaiseUpTo(s, 3, 100);
        if (frame > duration - 46)
            prim_steps::StepAlpha(s, -2);
        BreatheProfile(s, k);
    }
    return true;
}
