#include "3dlib/RasterAccess.h"

#include <algorithm>
#include <cstring>

using platform::NRasterSurface;
using platform::NRect;

SSurfaceLockInfo RasterAccess::LockWhole(NRasterSurface* surface)
{
    NRasterSurface::LockInfo l;
    if (!surface || !surface->Lock(nullptr, l))
        return SSurfaceLockInfo{};
    return SSurfaceLockInfo{true, l.bits, l.pitch, static_cast<uint32_t>(l.width), static_cast<uint32_t>(l.height),
                            static_cast<uint32_t>(l.bitsPerPixel)};
}

bool RasterAccess::GetDC(NRasterSurface* surface, SurfaceDC& dc, HDC* out)
{
    NRasterSurface::LockInfo l;
    if (!out || !surface || !surface->Lock(nullptr, l))
        return false;
    dc = SurfaceDC{l.bits, l.pitch, l.width, l.height, l.bitsPerPixel};
    *out = &dc;
    return true;
}

bool RasterAccess::ReleaseDC(NRasterSurface* surface, const SurfaceDC& dc, HDC in)
{
    return surface && in == &dc && surface->Unlock();
}

void RasterAccess::Fill(NRasterSurface* surface, const RECT* rect, uint32_t raw)
{
    if (!surface)
        return;
    if (!rect)
    {
        surface->Fill(nullptr, raw);
        return;
    }
    NRect r{rect->left, rect->top, rect->right, rect->bottom};
    surface->Fill(&r, raw);
}

uint32_t RasterAccess::FloatBits(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return bits;
}

bool RasterAccess::WriteSprite(NRasterSurface* surface, int32_t x, int32_t y, int32_t width, int32_t height,
                               const SpriteImageView& image, const uint32_t* palette)
{
    NRect r{x, y, x + width, y + height};
    NRasterSurface::LockInfo l;
    if (!surface || !surface->Lock(&r, l))
        return false;
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(l.bitsPerPixel / 8);
    for (int32_t j = 0; j < height; ++j)
        std::memset(l.bits + static_cast<size_t>(j) * l.pitch, 0, rowBytes);
    // The run-length texels are 16-bit, and never go past the locked rectangle.
    if (l.bitsPerPixel == 16 && image.width <= width)
    {
        SpriteImageView clipped = image;
        clipped.height = static_cast<int16_t>(std::min<int32_t>(image.height, height));
        WriteSpriteA1R5G5B5(clipped, palette, l.bits, l.pitch);
    }
    surface->Unlock();
    return true;
}
