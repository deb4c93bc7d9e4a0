// Guild emblem: inflate and decode the image inside, then read its corners as the
// guild windows draw it.
#include "resource/CEmblemRes.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Every input is judged afresh rather than as a name seen before.
    CEmblemRes::ClearBadEmblems();
    CEmblemRes emblem;
    (void)emblem.LoadFromMemory("fuzz\\emblem.ebm", data, size);
    const CGifRes& image = emblem.GetImage();
    (void)image.GetPixel(0, 0);
    (void)image.GetPixel(image.GetWidth() - 1, image.GetHeight() - 1);
    return 0;
}
