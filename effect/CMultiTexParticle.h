#pragma once

#include "effect/CParticle.h"

// A particle drawn with more than one texture stage; the effect classes that use it give
// its counters their meaning.
class CMultiTexParticle : public CParticle
{
public:
    CMultiTexParticle(const Vec3f& position, int renderFlags)
        : CParticle(position, renderFlags)
    {
    }

    // CParticle::Reset and the counters back to 0.
    void Reset()
    {
        CParticle::Reset();
        for (int32_t& counter : counters)
            counter = 0;
    }

    int32_t counters[4] = {};
};
