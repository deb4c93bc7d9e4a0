// World file of a map: parse, then take the box tree as the scene does.
#include "resource/C3dBoxTree.h"
#include "resource/C3dWorldRes.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    C3dWorldRes world;
    if (world.LoadFromMemory(data, size))
        (void)world.TakeBoxTree();
    return 0;
}
