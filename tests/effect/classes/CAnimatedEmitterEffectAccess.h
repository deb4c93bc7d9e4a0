#pragma once

#include "effect/classes/particles/CAnimatedEmitterEffect.h"

#include <algorithm>

template <> struct TestAccess<CAnimatedEmitterEffect>
{
    // The frame name an animation shows at a particle age.
    static const char* FrameName(int animation, int age)
    {
        const int frame =
            std::max(0, age) / CAnimatedEmitterEffect::kTicksPerFrame % CAnimatedEmitterEffect::kFrames;
        return CAnimatedEmitterEffect::kFrameNames[animation == 1 ? 1 : 0][frame];
    }
};
