// Static model of the second (2.x) format.
#include "fuzz/FuzzTargets.h"
#include "fuzz/StaticModelTarget.h"
#include "resource/C3dModelResV2.h"

VELKARIS_FUZZ_TARGET(rsm2)
{
    return FuzzStaticModel<C3dModelResV2>(data, size, "model\\fuzz.rsm2");
}
