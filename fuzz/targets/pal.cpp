// Palette file of any length.
#include "fuzz/FuzzTargets.h"
#include "resource/CPaletteRes.h"

#include <cstddef>
#include <cstdint>

VELKARIS_FUZZ_TARGET(pal)
{
    CPaletteRes palette;
    (void)palette.LoadFromMemory(data, size);
    return 0;
}
