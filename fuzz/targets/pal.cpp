// Palette file of any length.
#include "resource/CPaletteRes.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CPaletteRes palette;
    (void)palette.LoadFromMemory(data, size);
    return 0;
}
