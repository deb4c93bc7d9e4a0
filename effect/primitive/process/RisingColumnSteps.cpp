// Rising columns (137): thin columns that shoot up after a delay and collapse; and
// travelling ring waves (146) that rise, fade and come back lower while they drift.

#include "effect/CEffectEnvironment.h"
#include "effect/primitive/CEffectPrim.h"
#include "effect/primitive/process/SegmentSteps.h"
#include "foundation/math/DegreeTables.h"

#include <algorithm>

bool CEffectPrim::ProcessPrim137()
{
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1)
            continue;
        const int frame = ++s.frameCounter;
        s.angleStep = prim_steps::Turn(s.angleStep, 1);
        if (frame > 124)
        {
            prim_steps::StepAlpha(s, -15);
            s.distance = std::max(s.distance - 5.0f, 0.0f);
        }
        // Nothing until frame 100, up in 16 frames, then at full height.
        float height = 0.0f;
        if (frame >= 116)
            height = s.distance;
        else if (frame >= 100)
            height = SinDeg(6 * (frame - 100)) * s.distance;
        height = std::max(height, 0.0f);
        std::fill(std::begin(s.profile), std::end(s.profile), height);
    }
    return true;
}

bool CEffectPrim::ProcessPrim146()
{
    // The edge of a wave is lowest at both ends of its sweep.
    static const float kWeights[SPrimSegment::kProfilePoints] = {
        0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f,
        1.0f, 1.0f, 1.0f, 1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f,
    };
    const int fadeInCap = CEffectEnvironment::Current().IsMinEffect() ? 125 : 250;
    for (SPrimSegment& s : segments)
    {
        if (s.state != 1 || ++s.frameCounter <= 0)
            continue;
        const int b = s.angleStep - 15;
        s.corners[1].x += CosDeg(b);
        s.corners[1].z += SinDeg(b);
        if (s.angleStep > 359)
            s.angleStep = static_cast<int16_t>(s.angleStep - 360);
        if (s.frameCounter < 10)
            s.alpha = static_cast<int16_t>(std::min(s.alpha + 25, std::max<int>(s.alpha, fadeInCap)));
        else
        {
            s.alpha = static_cast<int16_t>(s.alpha - 10);
            if (s.alpha < 0)
            {
                // The wave comes back lower and smaller, and ends once too flat.
                s.param = static_cast<int16_t>(s.param - 20);
                s.alpha = 0;
                s.frameCounter = 0;
                s.scale -= 0.4f;
                if (s.param < 41)
                {
                    s.state = 0;
                    s.param = 40;
                }
            }
        }
        const float rise = s.frameCounter < 16 ? SinDeg(6 * s.frameCounter) : 1.0f;
        for (int j = 0; j < SPrimSegment::kProfilePoints; ++j)
            s.profile[j] = std::max(s.distance * kWeights[j] * rise, 0.0f);
    }
    return true;
}
