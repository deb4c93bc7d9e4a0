// Targa image.
#include "fuzz/FuzzTargets.h"
#include "fuzz/ImageTarget.h"

VELKARIS_FUZZ_TARGET(tga)
{
    CBitmapRes image;
    return FuzzImage(image, "fuzz.tga", data, size, 0);
}
