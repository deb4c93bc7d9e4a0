// PNG image through libpng.
#include "fuzz/FuzzTargets.h"
#include "fuzz/ImageTarget.h"

VELKARIS_FUZZ_TARGET(png)
{
    CBitmapRes image;
    return FuzzImage(image, "fuzz.png", data, size, 0);
}
