#pragma once

#include "effect/CParticle.h"
#include "effect/classes/particles/CPowderingEffect.h"
#include "platform/system/TestAccess.h"

#include <cstdint>

template <> struct TestAccess<CPowderingEffect>
{
    // The fade phase of a smoke quad or a sparkle (its first integer word).
    static int32_t FadePhaseOf(const CParticle& particle) { return particle.iparam0; }
    // The peak alpha of a smoke quad (its second integer word).
    static int32_t PeakAlphaOf(const CParticle& smoke) { return smoke.iparam1; }
};
