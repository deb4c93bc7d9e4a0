// World file of a map: parse, then take the box tree as the scene does.
#include "fuzz/FuzzTargets.h"
#include "resource/C3dBoxTree.h"
#include "resource/C3dWorldRes.h"

#include <cstddef>
#include <cstdint>

VELKARIS_FUZZ_TARGET(rsw)
{
    C3dWorldRes world;
    if (world.LoadFromMemory(data, size))
        (void)world.TakeBoxTree();
    return 0;
}
