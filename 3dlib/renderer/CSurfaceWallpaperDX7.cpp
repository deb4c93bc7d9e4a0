#include "3dlib/renderer/CSurfaceWallpaperDX7.h"

void CSurfaceWallpaperDX7::Update(int32_t, int32_t, int32_t width, int32_t height, const uint32_t* pixels, bool,
                                  int32_t pitch)
{
    if (!m_surface || !pixels || width <= 0 || height <= 0)
        return;
    CSurfaceDX7 picture(m_device, width, height);
    if (!picture.Raster())
        return;
    picture.Update(0, 0, width, height, pixels, false, pitch);
    // The picture's own pixels, not the padding that rounds its surface to 4.
    platform::NRect source{0, 0, width, height};
    m_surface->Blt(nullptr, *picture.Raster(), &source, 0);
}
