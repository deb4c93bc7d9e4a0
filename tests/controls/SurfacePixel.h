#pragma once

#include "3dlib/CDCBitmap.h"
#include "ui/UIWindow.h"

#include <cstdint>

// The colour of one pixel of a window's canvas as 0xRRGGBB.
inline uint32_t SurfacePixel(const UIWindow& w, int x, int y)
{
    return w.m_surface->bits[static_cast<size_t>(y) * w.m_surface->width + x] & 0xFFFFFF;
}

// How many pixels of one row from x0 up to x1 (excluded) have the colour.
inline int SurfaceRun(const UIWindow& w, int y, int x0, int x1, uint32_t rgb)
{
    int n = 0;
    for (int x = x0; x < x1; ++x)
        n += SurfacePixel(w, x, y) == rgb;
    return n;
}
