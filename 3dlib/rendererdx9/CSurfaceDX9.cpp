#include "3dlib/rendererdx9/CSurfaceDX9.h"
#include "3dlib/RasterAccess.h"

#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"

#include <algorithm>

void WriteArgbRows(platform::NPixelFormat format, uint8_t* bits, int32_t pitch, const uint32_t* pixels,
                   int32_t width, int32_t height, int32_t stride)
{
    const int bytes = platform::NPixel::BytesPerPixel(format);
    if (bytes == 0 || format == platform::NPixelFormat::D32F)
        return;
    for (int32_t row = 0; row < height; ++row)
    {
        uint8_t* dst = bits + static_cast<size_t>(row) * pitch;
        const uint32_t* src = pixels + static_cast<ptrdiff_t>(row) * stride;
        for (int32_t col = 0; col < width; ++col)
        {
            const uint32_t v = src[col];
            const uint32_t raw = (v & 0xFFFFFF) == 0xFF00FF ? 0 : platform::NPixel::FromArgb(format, v);
            platform::NPixel::Store(dst + static_cast<ptrdiff_t>(col) * bytes, bytes, raw);
        }
    }
}

CSurfaceDX9::CSurfaceDX9(CDisplayDeviceDX9* device, int32_t width, int32_t height) : m_device(device)
{
    Create(width, height);
}

CSurfaceDX9::CSurfaceDX9(CDisplayDeviceDX9* device, platform::NRasterSurface* existing)
    : CRasterSurface(existing), m_device(device)
{
}

bool CSurfaceDX9::Create(int32_t width, int32_t height)
{
    Reset(width, height);
    if (!m_device || !m_device->HasDevice())
        return false;
    platform::NRasterSurface* surface = CreateOwned(m_device->BackBufferFormat());
    return surface != nullptr;
}

void CSurfaceDX9::Update(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels, bool,
                         int32_t pitch)
{
    WriteRows(x, y, width, height, pixels, pitch,
              [&](const platform::NRasterSurface::LockInfo& l, int32_t stride)
              { WriteArgbRows(m_surface->Format(), l.bits, l.pitch, pixels, width, height, stride); });
}

void CSurfaceDX9::Fill(const RECT* rect, uint32_t colour)
{
    if (m_surface)
        RasterAccess::Fill(m_surface, rect, platform::NPixel::FromArgb(m_surface->Format(), colour));
}

namespace
{

platform::NRect ClampTo(platform::NRect r, int32_t w, int32_t h)
{
    r.left = std::clamp(r.left, 0, w);
    r.right = std::clamp(r.right, 0, w);
    r.top = std::clamp(r.top, 0, h);
    r.bottom = std::clamp(r.bottom, 0, h);
    return r;
}

} // namespace

void CSurfaceDX9::BltToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t)
{
    if (!m_surface || !m_device)
        return;
    platform::NRasterSurface& back = m_device->BackBuffer();
    platform::NRect dest = ClampTo(platform::NRect{x, y, x + width, y + height}, back.Width(), back.Height());
    platform::NRect source =
        ClampTo(platform::NRect{0, 0, dest.Width(), dest.Height()}, m_surface->Width(), m_surface->Height());
    if (dest.IsEmpty() || source.IsEmpty())
        return;
    back.Blt(&dest, *m_surface, &source, 0);
}

void CSurfaceDX9::StretchToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (!m_surface || !m_device)
        return;
    platform::NRasterSurface& back = m_device->BackBuffer();
    platform::NRect dest = ClampTo(platform::NRect{x, y, x + width, y + height}, back.Width(), back.Height());
    if (dest.IsEmpty())
        return;
    back.Blt(&dest, *m_surface, nullptr, platform::NBLT_LINEAR);
}
