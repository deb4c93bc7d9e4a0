#include "3dlib/RasterAccess.h"
#include "3dlib/rendererdx9/CTextureDX9.h"

#include "3dlib/PixelPack.h"
#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"

#include <algorithm>
#include <cstring>

namespace
{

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

CTextureDX9::CTextureDX9(CDisplayDeviceDX9* device, std::unique_ptr<platform::NRasterSurface> existing,
                         bool renderTarget)
    : m_device(device)
{
    m_surface = std::move(existing);
    if (!m_surface || !m_surface->IsValid())
    {
        m_surface.reset();
        pixelFormat = -1;
        return;
    }
    isRenderTarget = renderTarget ? 1 : 0;
    textureWidth = static_cast<uint32_t>(m_surface->Width());
    textureHeight = static_cast<uint32_t>(m_surface->Height());
    imageWidth = m_surface->Width();
    imageHeight = m_surface->Height();
    pixelFormat = FormatCode(m_surface->Format());
}

bool CTextureDX9::CreateWithFormat(int32_t width, int32_t height, int32_t format)
{
    m_surface.reset();
    const platform::NPixelFormat nf = PixelFormatOf(format);
    FitTextureSize(m_device, width, height);
    const uint32_t w = textureWidth, h = textureHeight;
    pixelFormat = format;
    int32_t levels = 1;
    autoGenMipmaps = 0;
    if (mipmapped && m_device && m_device->MipmapFlag())
    {
        autoGenMipmaps = m_device->CanAutoGenMipmap(nf) ? 1 : 0;
        levels = 0;
    }
    if (nf == platform::NPixelFormat::Unknown || !m_device || !m_device->HasDevice())
        return false;
    auto texture = std::make_unique<platform::NRasterSurface>();
    if (!texture->Create(static_cast<int32_t>(w), static_cast<int32_t>(h), nf, levels))
        return false;
    m_surface = std::move(texture);
    return true;
}

void CTextureDX9::ClearSurface(int32_t level, uint32_t colour)
{
    if (!m_surface)
        return;
    const platform::NPixelFormat f = m_surface->Format();
    if (f == platform::NPixelFormat::A8R8G8B8 || f == platform::NPixelFormat::R5G6B5 ||
        f == platform::NPixelFormat::A1R5G5B5 || f == platform::NPixelFormat::A4R4G4B4)
        m_surface->Fill(nullptr, platform::NPixel::FromArgb(f, colour), level);
}

void CTextureDX9::RegenerateMipmaps()
{
    if (m_surface && !staged && m_surface->LevelCount() > 1)
        m_surface->GenerateMips();
}

void CTextureDX9::Update(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels,
                         bool transparentBlack, int32_t pitch)
{
    SetImageSize(width, height);
    blackTransparent = transparentBlack ? 1 : 0;
    if (!m_surface || !pixels || width <= 0 || height <= 0)
        return;
    const int32_t stepX = SampleStep(imageWidth, static_cast<int64_t>(x) + width);
    const int32_t stepY = SampleStep(imageHeight, static_cast<int64_t>(y) + height);
    const int32_t outW = width / stepX, outH = height / stepY;
    if (outW == 0 || outH == 0)
        return;
    platform::NRect r{x / stepX, y / stepY, x / stepX + outW, y / stepY + outH};

    const int32_t stride = pitch != 0 ? pitch : width;
    // A picture that comes again unchanged (a window drawn anew with the same contents)
    // leaves the texture as it is, so that the frames drawing it stay the same.
    if (!staged && r.left >= 0 && r.top >= 0 && r.right <= m_surface->Width() && r.bottom <= m_surface->Height())
    {
        const int bytes = platform::NPixel::BytesPerPixel(m_surface->Format());
        bool same = bytes > 0;
        for (int32_t j = 0; same && j < outH; ++j)
        {
            const uint32_t* src = pixels + static_cast<ptrdiff_t>(j) * stepY * stride;
            const uint8_t* was = m_surface->Bits() + static_cast<size_t>(r.top + j) * static_cast<size_t>(m_surface->Pitch()) +
                                 static_cast<size_t>(r.left) * static_cast<size_t>(bytes);
            for (int32_t i = 0; same && i < outW; ++i)
            {
                uint32_t texel;
                if (ConvertTexel(pixelFormat, src[static_cast<ptrdiff_t>(i) * stepX], transparentBlack, texel))
                    same = platform::NPixel::Load(was + static_cast<ptrdiff_t>(i) * bytes, bytes) == texel;
            }
        }
        if (same)
            return;
    }
    platform::NRasterSurface temporary;
    platform::NRasterSurface* target = m_surface.get();
    if (staged)
    {
        if (!temporary.Create(m_surface->Width(), m_surface->Height(), m_surface->Format(), m_surface->LevelCount()))
            return;
        target = &temporary;
    }
    platform::NRasterSurface::LockInfo l;
    if (!target->Lock(&r, l))
        return;
    const int bytes = l.bitsPerPixel / 8;
    for (int32_t j = 0; j < outH; ++j)
    {
        const uint32_t* src = pixels + static_cast<ptrdiff_t>(j) * stepY * stride;
        uint8_t* dst = l.bits + static_cast<size_t>(j) * l.pitch;
        for (int32_t i = 0; i < outW; ++i)
        {
            uint32_t texel;
            if (ConvertTexel(pixelFormat, src[static_cast<ptrdiff_t>(i) * stepX], transparentBlack, texel))
                platform::NPixel::Store(dst + static_cast<ptrdiff_t>(i) * bytes, bytes, texel);
        }
    }
    target->Unlock();
    if (staged)
    {
        if (temporary.LevelCount() > 1)
            temporary.GenerateMips();
        for (int32_t level = 0; level < temporary.LevelCount(); ++level)
            m_surface->Blt(nullptr, temporary, nullptr, 0, level, level);
    }
    else
        RegenerateMipmaps();
}

void CTextureDX9::Fill(const RECT* rect, uint32_t colour)
{
    if (!m_surface)
        return;
    RasterAccess::Fill(m_surface.get(), rect, platform::NPixel::FromArgb(m_surface->Format(), colour));
    RegenerateMipmaps();
}

void CTextureDX9::UpdateMipmaps(const RECT&)
{
    RegenerateMipmaps();
}

void CTextureDX9::UpdateSprite(int32_t x, int32_t y, int32_t width, int32_t height, const SpriteImageView& image,
                               const uint32_t* palette)
{
    if (RasterAccess::WriteSprite(m_surface.get(), x, y, width, height, image, palette))
        RegenerateMipmaps();
}

bool CTextureDX9::CopyFrom(CTexture* source, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                           int32_t dstX, int32_t dstY, int32_t dstWidth, int32_t dstHeight)
{
    if (!BltFrom(source, srcX, srcY, srcWidth, srcHeight, dstX, dstY, dstWidth, dstHeight,
                 platform::NBLT_LINEAR))
        return false;
    RegenerateMipmaps();
    return true;
}
