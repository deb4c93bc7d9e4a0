#pragma once

#include "effect/CParticle.h"
#include "effect/classes/ground/CRectUpEffect.h"

template <> struct TestAccess<CRectUpEffect>
{
    // The current height of a wall corner.
    static float CornerHeight(const CParticle& particle)
    {
        return particle.fparam[CRectUpEffect::kWallHeightWord];
    }
};
