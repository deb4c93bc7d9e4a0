// Static model of the second (2.x) format.
#include "fuzz/StaticModelTarget.h"
#include "resource/C3dModelResV2.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzStaticModel<C3dModelResV2>(data, size, "model\\fuzz.rsm2");
}
