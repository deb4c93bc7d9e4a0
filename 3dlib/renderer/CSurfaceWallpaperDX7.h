#pragma once

#include "3dlib/renderer/CSurfaceDX7.h"

// The full-screen wallpaper when it is too large for a texture: every picture given to
// it is stretched over the whole surface.
class CSurfaceWallpaperDX7 : public CSurfaceDX7
{
public:
    using CSurfaceDX7::CSurfaceDX7;

    void Update(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels, bool flag,
                int32_t pitch) override;
};
