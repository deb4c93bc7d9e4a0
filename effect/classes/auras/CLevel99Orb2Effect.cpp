#include "effect/classes/auras/CLevel99Orb2Effect.h"

#include "effect/CParticle.h"

CLevel99Orb2Effect::CLevel99Orb2Effect()
    : CLevel99Orb1Effect(kEffectId, Look{CParticle::kFlagsFloor, "effect\\freezing_circle.bmp", 0.55f, false, true})
{
}
