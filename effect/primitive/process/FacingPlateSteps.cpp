// Facing helices (136), sliding plates (141), a picture sequence (140) and ring pulses
// (147): camera-facing plates whose life runs on their element counters.

#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"

#include <algorithm>

namespace
{

void HoldAlpha(SPrimSegment& s)
{
    s.alpha = static_cast<int16_t>(std::clamp<int>(s.alpha, 0, 255));
}

} // namespace

bool CEffectPrim::ProcessPrim136()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int frame = ++s.frameCounter;
        if (frame <= 0)
            continue;
        // The plates spin 10 degrees a frame.
        s.angle2 = static_cast<int16_t>(s.angle2 - 10);
        if (s.angle2 < 0)
            s.angle2 = static_cast<int16_t>(s.angle2 + 360);
        if (frame >= 2 && frame <= 10)
            s.alpha = static_cast<int16_t>(s.alpha + 10);
        if (frame > 100)
            prim_steps::DimOrSwitchOff(s, 1);
    }
    return true;
}

bool CEffectPrim::ProcessPrim141()
{
    FaceLayersToCamera();
    StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || ++s.frameCounter <= 0)
            continue;
        // The plate slides out to its full length in 20 frames, then fades.
        s.angleStep = static_cast<int16_t>(s.angleStep + 5);
        if (s.angleStep > 100)
        {
            s.alpha = static_cast<int16_t>(s.alpha - 2);
            s.angleStep = 100;
        }
        HoldAlpha(s);
        s.corners[0] = {position.x, s.corners[2].y, position.z};
    }
    return true;
}

bool CEffectPrim::ProcessPrim140()
{
    FaceLayersToCamera();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        if (++s.frameCounter % 3 == 0)
        {
            // The last picture stays and fades.
            s.pointDone[0] = static_cast<uint8_t>(s.pointDone[0] + 1);
            if (static_cast<int>(s.pointDone[0]) >= textureCount)
            {
                s.pointDone[0] = static_cast<uint8_t>(std::max(textureCount - 1, 0));
                s.alpha = static_cast<int16_t>(s.alpha - 15);
            }
        }
        HoldAlpha(s);
    }
    return true;
}

bool CEffectPrim::ProcessPrim147()
{
    FaceLayersToCamera();
    if (segments[0].pointDone[4] == 1)
        StandOnLauncher();
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int frame = ++s.frameCounter;
        if (frame <= 0)
            continue;
        if (frame < 20)
        {
            // Ring n brightens up to 50 + 20n.
            for (int n = 1; n <= 10; ++n)
                s.profile[n] = std::min(s.profile[n] + 10.0f, static_cast<float>(50 + 20 * n));
        }
        else
        {
            for (int n = 1; n <= 9; ++n)
                s.profile[n] = std::max(s.profile[n] - 4.0f, 0.0f);
            const uint8_t shape = s.pointDone[4];
            if ((shape == 6 || shape == 7) && frame > 90)
            {
                const float outer = s.profile[10] - 5.0f;
                if (outer > 0.0f)
                    s.scale *= 1.01f;
                s.profile[10] = std::max(outer, 0.0f);
            }
        }
        if (frame < 50)
            s.scale -= 0.2f;
    }
    return true;
}
