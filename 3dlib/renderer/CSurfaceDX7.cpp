#include "3dlib/renderer/CSurfaceDX7.h"
#include "3dlib/RasterAccess.h"

#include "3dlib/renderer/CDisplayDeviceDX7.h"

#include <algorithm>

namespace
{

// 0xAARRGGBB rows in the screen's format; on a 16-bit screen the magenta key leaves
// what lies under it.
void WriteScreenRows(const CDisplayDeviceDX7& device, const platform::NRasterSurface::LockInfo& l,
                     const uint32_t* pixels, int32_t width, int32_t height, int32_t stride)
{
    if (l.bitsPerPixel == 16)
    {
        const uint16_t key = device.MakePixel16(255, 0, 255);
        for (int32_t row = 0; row < height; ++row)
        {
            uint8_t* dst = l.bits + static_cast<size_t>(row) * l.pitch;
            const uint32_t* src = pixels + static_cast<ptrdiff_t>(row) * stride;
            for (int32_t col = 0; col < width; ++col)
            {
                const uint32_t v = src[col];
                const uint16_t packed = device.MakePixel16((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
                if (packed != key)
                    platform::NPixel::Store(dst + col * 2, 2, packed);
            }
        }
        return;
    }
    for (int32_t row = 0; row < height; ++row)
        std::copy_n(pixels + static_cast<ptrdiff_t>(row) * stride, width,
                    reinterpret_cast<uint32_t*>(l.bits + static_cast<size_t>(row) * l.pitch));
}

} // namespace

CSurfaceDX7::CSurfaceDX7(CDisplayDeviceDX7* device, int32_t width, int32_t height) : m_device(device)
{
    Create(width, height);
}

CSurfaceDX7::CSurfaceDX7(CDisplayDeviceDX7* device, platform::NRasterSurface* existing)
    : CRasterSurface(existing), m_device(device)
{
}

bool CSurfaceDX7::Create(int32_t width, int32_t height)
{
    Reset(width, height);
    if (!m_device || !m_device->HasDevice())
        return false;
    platform::NRasterSurface* surface = CreateOwned(m_device->ScreenFormat());
    if (!surface)
        return false;
    // Magenta is the source key of every off-screen picture.
    surface->SetColorKey(true, m_device->RedMask() | m_device->BlueMask());
    return true;
}

void CSurfaceDX7::Update(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels, bool,
                         int32_t pitch)
{
    WriteRows(x, y, width, height, pixels, pitch,
              [&](const platform::NRasterSurface::LockInfo& l, int32_t stride)
              { WriteScreenRows(*m_device, l, pixels, width, height, stride); });
}

void CSurfaceDX7::Fill(const RECT* rect, uint32_t colour)
{
    if (m_surface)
        RasterAccess::Fill(m_surface, rect,
                           m_device->MakePixel16(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
}

void CSurfaceDX7::BltToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t)
{
    if (!m_surface || !m_device)
        return;
    platform::NRasterSurface& target = m_device->RenderTarget();
    if (x + width > m_device->GetWidth())
        width = m_device->GetWidth() - x;
    if (y + height > m_device->GetHeight())
        height = m_device->GetHeight() - y;
    platform::NRect source{x < 0 ? -x : 0, y < 0 ? -y : 0, width, height};
    // Never read past the surface itself.
    source.right = std::min(source.right, m_surface->Width());
    source.bottom = std::min(source.bottom, m_surface->Height());
    if (source.left >= source.right || source.top >= source.bottom)
        return;
    const int32_t dx = std::max(x, 0), dy = std::max(y, 0);
    platform::NRect dest{dx, dy, dx + source.Width(), dy + source.Height()};
    target.Blt(&dest, *m_surface, &source, platform::NBLT_SRCCOLORKEY);
}

void CSurfaceDX7::StretchToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (!m_surface || !m_device)
        return;
    platform::NRect dest{x, y, x + width, y + height};
    m_device->RenderTarget().Blt(&dest, *m_surface, nullptr, 0);
}
