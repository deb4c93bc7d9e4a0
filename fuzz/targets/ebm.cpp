// Guild emblem: inflate, then decode the bitmap inside as the emblem drawing does.
#include "resource/BmpDecode.h"
#include "resource/CEmblemRes.h"
#include "resource/DecodedImage.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Every input is judged afresh rather than as a name seen before.
    CEmblemRes::ClearBadEmblems();
    CEmblemRes emblem;
    (void)emblem.LoadFromMemory("fuzz\\emblem.ebm", data, size);
    const std::vector<uint8_t>& bitmap = emblem.GetBitmapFile();
    if (!bitmap.empty())
    {
        DecodedImage image;
        (void)DecodeBmp(bitmap.data(), bitmap.size(), true, image);
    }
    return 0;
}
