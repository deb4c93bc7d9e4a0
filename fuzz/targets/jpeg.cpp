// JPEG image through libjpeg-turbo.
#include "fuzz/FuzzTargets.h"
#include "fuzz/ImageTarget.h"

VELKARIS_FUZZ_TARGET(jpeg)
{
    CBitmapRes image;
    return FuzzImage(image, "fuzz.jpg", data, size, 0);
}
