#include "3dlib/CDCSurface.h"

void CDCSurface::Resize(uint32_t width, uint32_t height)
{
    if (m_surface && (m_surface->GetWidth() < width || m_surface->GetHeight() < height))
        m_surface->Create(static_cast<int32_t>(width), static_cast<int32_t>(height));
}

bool CDCSurface::GetDC(HDC* out)
{
    return m_surface && m_surface->GetDC(out);
}

void CDCSurface::ReleaseDC(HDC dc)
{
    if (m_surface)
        m_surface->ReleaseDC(dc);
}

void CDCSurface::DrawPixels(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels,
                            bool keyMagenta)
{
    if (m_surface)
        m_surface->Update(x, y, width, height, pixels, keyMagenta, 0);
}

void CDCSurface::DrawPixelsScaled(int32_t x, int32_t y, int32_t srcWidth, int32_t srcHeight, int32_t, int32_t,
                                  const uint32_t* pixels, bool keyMagenta)
{
    if (m_surface)
        m_surface->Update(x, y, srcWidth, srcHeight, pixels, keyMagenta, 0);
}

void CDCSurface::Fill(const RECT* rect, uint32_t colour)
{
    if (m_surface)
        m_surface->Fill(rect, colour);
}

void CDCSurface::BltToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb)
{
    if (m_surface)
        m_surface->BltToBackBuffer(x, y, width, height, argb);
}
