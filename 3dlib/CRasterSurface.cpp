#include "3dlib/CRasterSurface.h"

#include "3dlib/RasterAccess.h"

using platform::NRasterSurface;

CRasterSurface::CRasterSurface(NRasterSurface* existing)
{
    if (existing && existing->IsValid())
    {
        m_surface = existing;
        m_width = existing->Width();
        m_height = existing->Height();
    }
}

void CRasterSurface::Reset(int32_t width, int32_t height)
{
    m_owned.reset();
    m_surface = nullptr;
    m_width = RoundUp4(width);
    m_height = RoundUp4(height);
}

NRasterSurface* CRasterSurface::CreateOwned(platform::NPixelFormat format)
{
    auto surface = std::make_unique<NRasterSurface>();
    if (!surface->Create(m_width, m_height, format))
        return nullptr;
    m_owned = std::move(surface);
    m_surface = m_owned.get();
    return m_surface;
}

SSurfaceLockInfo CRasterSurface::Lock()
{
    return RasterAccess::LockWhole(m_surface);
}

void CRasterSurface::Unlock()
{
    if (m_surface)
        m_surface->Unlock();
}

bool CRasterSurface::GetDC(HDC* dc)
{
    return RasterAccess::GetDC(m_surface, m_dc, dc);
}

void CRasterSurface::ReleaseDC(HDC dc)
{
    RasterAccess::ReleaseDC(m_surface, m_dc, dc);
}
