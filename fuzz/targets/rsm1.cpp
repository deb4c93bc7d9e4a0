// Static model of the first (1.x) format.
#include "fuzz/FuzzTargets.h"
#include "fuzz/StaticModelTarget.h"
#include "resource/C3dModelResV1.h"

VELKARIS_FUZZ_TARGET(rsm1)
{
    return FuzzStaticModel<C3dModelResV1>(data, size, "model\\fuzz.rsm");
}
