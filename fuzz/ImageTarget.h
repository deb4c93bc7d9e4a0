#pragma once

#include "resource/CBitmapRes.h"

#include <cstddef>
#include <cstdint>

// Decodes an image under a name of that extension, then reads the corners and builds a
// tinted copy, as the windows do with the pictures they show.
inline int FuzzImage(CBitmapRes& image, const char* name, const uint8_t* data, size_t size, int flag)
{
    if (!image.LoadFromMemory(name, data, size, flag))
        return 0;
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    (void)image.GetPixel(0, 0);
    (void)image.GetPixel(w - 1, h - 1);
    (void)image.GetPixel(w, h);
    (void)image.MakeTintedCopy(2);
    return 0;
}
