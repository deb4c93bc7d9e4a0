#include "3dlib/CRasterTexture.h"

#include "3dlib/RasterAccess.h"

#include <algorithm>
#include <cstdint>

using platform::NRect;

SSurfaceLockInfo CRasterTexture::Lock()
{
    return RasterAccess::LockWhole(m_surface.get());
}

void CRasterTexture::Unlock()
{
    if (m_surface && m_surface->Unlock())
        PixelsWritten();
}

bool CRasterTexture::GetDC(HDC* dc)
{
    return RasterAccess::GetDC(m_surface.get(), m_dc, dc);
}

void CRasterTexture::ReleaseDC(HDC dc)
{
    if (RasterAccess::ReleaseDC(m_surface.get(), m_dc, dc))
        PixelsWritten();
}

bool CRasterTexture::BltFrom(CTexture* source, int32_t srcX, int32_t srcY, int32_t srcWidth,
                             int32_t srcHeight, int32_t dstX, int32_t dstY, int32_t dstWidth,
                             int32_t dstHeight, uint32_t flags)
{
    if (!m_surface || !source || !source->DeviceSurface())
        return false;
    NRect s{srcX, srcY, srcX + srcWidth, srcY + srcHeight};
    NRect d{dstX, dstY, dstX + dstWidth, dstY + dstHeight};
    return m_surface->Blt(&d, *source->DeviceSurface(), &s, flags);
}

int32_t CRasterTexture::SampleStep(int64_t side, int64_t needed)
{
    if (side >= needed)
        return 1;
    // The least k of at least 2 with needed / k <= side, worked out rather than
    // searched: a far-off rectangle must not cost billions of steps.
    const int64_t k = needed / (std::max<int64_t>(side, 0) + 1) + 1;
    return static_cast<int32_t>(std::clamp<int64_t>(k, 2, INT32_MAX));
}

platform::NPixelFormat CRasterTexture::PixelFormatOf(int32_t code)
{
    using platform::NPixelFormat;
    switch (code)
    {
    case PF_A1R5G5B5: return NPixelFormat::A1R5G5B5;
    case PF_A4R4G4B4: return NPixelFormat::A4R4G4B4;
    case PF_R5G6B5: return NPixelFormat::R5G6B5;
    case PF_X1R5G5B5: return NPixelFormat::X1R5G5B5;
    case PF_A8R8G8B8: return NPixelFormat::A8R8G8B8;
    default: return NPixelFormat::Unknown;
    }
}

int32_t CRasterTexture::FormatCode(platform::NPixelFormat format)
{
    using platform::NPixelFormat;
    switch (format)
    {
    case NPixelFormat::A8R8G8B8: return PF_A8R8G8B8;
    case NPixelFormat::R5G6B5: return PF_R5G6B5;
    case NPixelFormat::X1R5G5B5: return PF_X1R5G5B5;
    case NPixelFormat::A1R5G5B5: return PF_A1R5G5B5;
    case NPixelFormat::A4R4G4B4: return PF_A4R4G4B4;
    default: return -1;
    }
}
