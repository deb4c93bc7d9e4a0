// JPEG image through libjpeg-turbo.
#include "fuzz/ImageTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CBitmapRes image;
    return FuzzImage(image, "fuzz.jpg", data, size, 0);
}
