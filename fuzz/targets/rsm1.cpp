// Static model of the first (1.x) format.
#include "fuzz/StaticModelTarget.h"
#include "resource/C3dModelResV1.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzStaticModel<C3dModelResV1>(data, size, "model\\fuzz.rsm");
}
