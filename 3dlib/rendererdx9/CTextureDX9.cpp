#include "3dlib/RasterAccess.h"
#include "3dlib/rendererdx9/CTextureDX9.h"

#include "3dlib/PixelPack.h"
#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"

#include <algorithm>
#include <cstring>

using namespace platform;

namespace
{

NPixelFormat FormatOf(int32_t code)
{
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

int32_t CodeOf(NPixelFormat f)
{
    switch (f)
    {
    case NPixelFormat::A8R8G8B8: return PF_A8R8G8B8;
    case NPixelFormat::R5G6B5: return PF_R5G6B5;
    case NPixelFormat::X1R5G5B5: return PF_X1R5G5B5;
    case NPixelFormat::A1R5G5B5: return PF_A1R5G5B5;
    case NPixelFormat::A4R4G4B4: return PF_A4R4G4B4;
    default: return -1;
    }
}

// One texel of a picture in a 16- or 32-bit texture format, with the transparency rules.
bool ConvertTexel(int32_t format, uint32_t v, bool blackTransparent, uint32_t& out)
{
    switch (format)
    {
    case PF_A1R5G5B5:
        out = PackA1R5G5B5(v);
        if ((out & 0x7FFF) == 0x7C1F || (blackTransparent && (out & 0x7FFF) == 0))
            out = 0;
        return true;
    case PF_A4R4G4B4:
        out = PackA4R4G4B4(v);
        if ((out & 0x0FFF) == 0x0F0F || (blackTransparent && (out & 0x0FFF) == 0))
            out = 0;
        return true;
    case PF_R5G6B5: out = PackR5G6B5(v); return true;
    case PF_A8R8G8B8: out = v; return true;
    default: return false;
    }
}

} // namespace

CTextureDX9::CTextureDX9(CDisplayDeviceDX9* device) : m_device(device)
{
    pixelFormat = 0;
}

CTextureDX9::CTextureDX9(CDisplayDeviceDX9* device, int32_t width, int32_t height, int32_t format, bool mip,
                         bool stage)
    : m_device(device)
{
    pixelFormat = 0;
    mipmapped = mip ? 1 : 0;
    staged = stage ? 1 : 0;
    CreateWithFormat(width, height, format);
    SetImageSize(width, height);
}

CTextureDX9::CTextureDX9(CDisplayDeviceDX9* device, std::unique_ptr<NRasterSurface> existing, bool renderTarget)
    : m_device(device), m_texture(std::move(existing))
{
    if (!m_texture || !m_texture->IsValid())
    {
        m_texture.reset();
        pixelFormat = -1;
        return;
    }
    isRenderTarget = renderTarget ? 1 : 0;
    textureWidth = static_cast<uint32_t>(m_texture->Width());
    textureHeight = static_cast<uint32_t>(m_texture->Height());
    imageWidth = m_texture->Width();
    imageHeight = m_texture->Height();
    pixelFormat = CodeOf(m_texture->Format());
}

bool CTextureDX9::CreateWithFormat(int32_t width, int32_t height, int32_t format)
{
    m_texture.reset();
    const NPixelFormat nf = FormatOf(format);
    uint32_t w = static_cast<uint32_t>(std::max(width, 1)), h = static_cast<uint32_t>(std::max(height, 1));
    if (m_device)
        m_device->AdjustTextureSize(w, h);
    textureWidth = w;
    textureHeight = h;
    pixelFormat = format;
    int32_t levels = 1;
    autoGenMipmaps = 0;
    if (mipmapped && m_device && m_device->MipmapFlag())
    {
        autoGenMipmaps = m_device->CanAutoGenMipmap(nf) ? 1 : 0;
        levels = 0;
    }
    if (nf == NPixelFormat::Unknown || !m_device || !m_device->HasDevice())
        return false;
    auto texture = std::make_unique<NRasterSurface>();
    if (!texture->Create(static_cast<int32_t>(w), static_cast<int32_t>(h), nf, levels))
        return false;
    m_texture = std::move(texture);
    return true;
}

const NRasterSurface* CTextureDX9::DeviceSurface() const
{
    return m_texture.get();
}

void CTextureDX9::ClearSurface(int32_t level, uint32_t colour)
{
    if (!m_texture)
        return;
    const NPixelFormat f = m_texture->Format();
    if (f == NPixelFormat::A8R8G8B8 || f == NPixelFormat::R5G6B5 || f == NPixelFormat::A1R5G5B5 ||
        f == NPixelFormat::A4R4G4B4)
        m_texture->Fill(nullptr, NPixel::FromArgb(f, colour), level);
}

void CTextureDX9::RegenerateMipmaps()
{
    if (m_texture && !staged && m_texture->LevelCount() > 1)
        m_texture->GenerateMips();
}

SSurfaceLockInfo CTextureDX9::Lock()
{
    return RasterAccess::LockWhole(m_texture.get());
}

void CTextureDX9::Unlock()
{
    if (m_texture && m_texture->Unlock())
        RegenerateMipmaps();
}

bool CTextureDX9::GetDC(HDC* dc)
{
    return RasterAccess::GetDC(m_texture.get(), m_dc, dc);
}

void CTextureDX9::ReleaseDC(HDC dc)
{
    if (RasterAccess::ReleaseDC(m_texture.get(), m_dc, dc))
        RegenerateMipmaps();
}

void CTextureDX9::Update(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels,
                         bool transparentBlack, int32_t pitch)
{
    SetImageSize(width, height);
    blackTransparent = transparentBlack ? 1 : 0;
    if (!m_texture || !pixels || width <= 0 || height <= 0)
        return;
    auto step = [](int64_t imageSide, int64_t needed) {
        if (imageSide >= needed)
            return 1;
        int32_t k = 2;
        while (imageSide < needed / k)
            ++k;
        return k;
    };
    const int32_t stepX = step(imageWidth, static_cast<int64_t>(x) + width);
    const int32_t stepY = step(imageHeight, static_cast<int64_t>(y) + height);
    const int32_t outW = width / stepX, outH = height / stepY;
    if (outW == 0 || outH == 0)
        return;
    NRect r{x / stepX, y / stepY, x / stepX + outW, y / stepY + outH};

    NRasterSurface temporary;
    NRasterSurface* target = m_texture.get();
    if (staged)
    {
        if (!temporary.Create(m_texture->Width(), m_texture->Height(), m_texture->Format(), m_texture->LevelCount()))
            return;
        target = &temporary;
    }
    NRasterSurface::LockInfo l;
    if (!target->Lock(&r, l))
        return;
    const int32_t stride = pitch != 0 ? pitch : width;
    const int bytes = l.bitsPerPixel / 8;
    for (int32_t j = 0; j < outH; ++j)
    {
        const uint32_t* src = pixels + static_cast<ptrdiff_t>(j) * stepY * stride;
        uint8_t* dst = l.bits + static_cast<size_t>(j) * l.pitch;
        for (int32_t i = 0; i < outW; ++i)
        {
            uint32_t texel;
            if (ConvertTexel(pixelFormat, src[static_cast<ptrdiff_t>(i) * stepX], transparentBlack, texel))
                NPixel::Store(dst + static_cast<ptrdiff_t>(i) * bytes, bytes, texel);
        }
    }
    target->Unlock();
    if (staged)
    {
        if (temporary.LevelCount() > 1)
            temporary.GenerateMips();
        for (int32_t level = 0; level < temporary.LevelCount(); ++level)
            m_texture->Blt(nullptr, temporary, nullptr, 0, level, level);
    }
    else
        RegenerateMipmaps();
}

void CTextureDX9::Fill(const RECT* rect, uint32_t colour)
{
    if (!m_texture)
        return;
    RasterAccess::Fill(m_texture.get(), rect, NPixel::FromArgb(m_texture->Format(), colour));
    RegenerateMipmaps();
}

void CTextureDX9::UpdateMipmaps(const RECT&)
{
    RegenerateMipmaps();
}

void CTextureDX9::UpdateSprite(int32_t x, int32_t y, int32_t width, int32_t height, const SpriteImageView& image,
                               const uint32_t* palette)
{
    if (RasterAccess::WriteSprite(m_texture.get(), x, y, width, height, image, palette))
        RegenerateMipmaps();
}

bool CTextureDX9::CopyFrom(CTexture* source, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                           int32_t dstX, int32_t dstY, int32_t dstWidth, int32_t dstHeight)
{
    if (!m_texture || !source || !source->DeviceSurface())
        return false;
    NRect s{srcX, srcY, srcX + srcWidth, srcY + srcHeight};
    NRect d{dstX, dstY, dstX + dstWidth, dstY + dstHeight};
    if (!m_texture->Blt(&d, *source->DeviceSurface(), &s, NBLT_LINEAR))
        return false;
    RegenerateMipmaps();
    return true;
}
