// Targa image.
#include "fuzz/ImageTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CBitmapRes image;
    return FuzzImage(image, "fuzz.tga", data, size, 0);
}
