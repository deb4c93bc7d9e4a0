#pragma once

#include "3dlib/CSurface.h"
#include "platform/gfx/NRasterSurface.h"

#include <memory>

// What the off-screen surfaces of both back-ends share: a picture they own (made by
// the back-end in its own format) or one of the device's they only wrap, with the
// whole-surface lock and the device context over its pixels.
class CRasterSurface : public CSurface
{
public:
    uint32_t GetWidth() override { return static_cast<uint32_t>(m_width); }
    uint32_t GetHeight() override { return static_cast<uint32_t>(m_height); }
    SSurfaceLockInfo Lock() override;
    void Unlock() override;
    bool GetDC(HDC* dc) override;
    void ReleaseDC(HDC dc) override;

    platform::NRasterSurface* Raster() { return m_surface; }

protected:
    CRasterSurface() = default;
    // Wraps a device picture; an invalid or null one leaves the surface empty.
    explicit CRasterSurface(platform::NRasterSurface* existing);

    // Forgets the picture and takes the size, each side rounded up to a multiple of 4.
    void Reset(int32_t width, int32_t height);
    // Makes an owned picture of the current size; null when it cannot be made.
    platform::NRasterSurface* CreateOwned(platform::NPixelFormat format);
    // Locks the rectangle at (x, y) and hands it to write(lockInfo, stride) with the
    // row stride of pixels (pitch, or width when 0); nothing happens on empty input.
    template <typename Write>
    void WriteRows(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels, int32_t pitch,
                   Write write);

    std::unique_ptr<platform::NRasterSurface> m_owned;
    platform::NRasterSurface* m_surface = nullptr;
    int32_t m_width = 0;
    int32_t m_height = 0;
    SurfaceDC m_dc;
};

template <typename Write>
void CRasterSurface::WriteRows(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels,
                               int32_t pitch, Write write)
{
    if (!m_surface || !pixels || width <= 0 || height <= 0)
        return;
    platform::NRect r{x, y, x + width, y + height};
    platform::NRasterSurface::LockInfo l;
    if (!m_surface->Lock(&r, l))
        return;
    write(l, pitch != 0 ? pitch : width);
    m_surface->Unlock();
}
