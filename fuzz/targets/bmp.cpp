// Windows bitmap: the first byte's low bit asks for the emblem-size check; the rest is the file.
#include "fuzz/FuzzTargets.h"
#include "fuzz/ImageTarget.h"

VELKARIS_FUZZ_TARGET(bmp)
{
    if (size < 1)
        return 0;
    CBitmapRes image;
    return FuzzImage(image, "fuzz.bmp", data + 1, size - 1, data[0] & 1);
}
