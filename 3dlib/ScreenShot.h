#pragma once

#include "3dlib/RenderTypes.h"

#include <cstdint>
#include <memory>

class CSurface;

// A logo picture for screenshots: 32-bit ARGB rows from the top; pixels whose colour is
// magenta (0xFF00FF, any alpha) are transparent.
struct ScreenShotLogo
{
    int32_t width = 0;
    int32_t height = 0;
    const uint32_t* pixels = nullptr;
};

// Saves a surface (the back buffer) as a JPEG file of blue, green, red rows: the whole
// surface with the logo in its bottom-right corner, or a rectangle of it. The rectangle
// is clipped to the surface; an empty result, a failed lock or a failed write is false.
class ScreenShot
{
public:
    static bool SaveWithLogo(CSurface* surface, const char* fileName, const ScreenShotLogo* logo);
    static bool SaveRect(CSurface* surface, const char* fileName, const RECT& rect);
};
