#pragma once

#include "3dlib/CSurface.h"
#include "3dlib/RenderTypes.h"
#include "3dlib/SpriteImageView.h"
#include "platform/gfx/NRasterSurface.h"

// The surface operations every surface and texture class does the same way on the
// software device: whole-surface locks, device contexts over the pixels, fills.
class RasterAccess
{
public:
    // The record is all 0 when there is no surface or the lock fails.
    static SSurfaceLockInfo LockWhole(platform::NRasterSurface* surface);
    static bool GetDC(platform::NRasterSurface* surface, SurfaceDC& dc, HDC* out);
    // True when dc was handed out for this surface and the surface is now unlocked.
    static bool ReleaseDC(platform::NRasterSurface* surface, const SurfaceDC& dc, HDC in);
    // rect null fills the whole surface with the raw pixel value.
    static void Fill(platform::NRasterSurface* surface, const RECT* rect, uint32_t raw);
    static uint32_t FloatBits(float value);
    // Clears the rectangle (16-bit and 32-bit textures) and writes a palette sprite at
    // its top-left when the texture is 16-bit and the sprite's rows fit. False when the
    // rectangle cannot be locked.
    static bool WriteSprite(platform::NRasterSurface* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                            const SpriteImageView& image, const uint32_t* palette);
};
