// Guild emblem: inflate and decode the image inside, then read its corners as the
// guild windows draw it. The first byte's low bit says whether the rest is the stored
// emblem (clear) or the image inside it (set), compressed here first so the fuzzer can
// change the image itself rather than the deflate stream around it.
#include "fuzz/FuzzTargets.h"
#include "resource/CEmblemRes.h"
#include "tests/support/CEmblemResAccess.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

VELKARIS_FUZZ_TARGET(ebm)
{
    if (size < 1)
        return 0;
    std::vector<uint8_t> stored(data + 1, data + size);
    if (data[0] & 1)
    {
        uLongf length = compressBound(static_cast<uLong>(stored.size()));
        std::vector<uint8_t> packed(length);
        if (compress(packed.data(), &length, stored.data(), static_cast<uLong>(stored.size())) != Z_OK)
            return 0;
        packed.resize(length);
        stored.swap(packed);
    }
    // Every input is judged afresh rather than as a name seen before.
    TestAccess<CEmblemRes>::ClearBadEmblems();
    CEmblemRes emblem;
    (void)emblem.LoadFromMemory("fuzz\\emblem.ebm", stored.data(), stored.size());
    const CGifRes& image = emblem.GetImage();
    (void)image.GetPixel(0, 0);
    (void)image.GetPixel(image.GetWidth() - 1, image.GetHeight() - 1);
    return 0;
}
