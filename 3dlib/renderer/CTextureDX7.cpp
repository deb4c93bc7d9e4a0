#include "3dlib/RasterAccess.h"
#include "3dlib/renderer/CTextureDX7.h"

#include "3dlib/PixelPack.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CDisplayDeviceDX7.h"
#include "foundation/shell/ErrorBox.h"
#include "platform/text/CodePage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace
{

// Whether a texture format the device lists serves a texture pixel format code. X1R5G5B5
// (code 3) is served by none.
bool EnumTextureFormatCallback(const DX7TextureFormat& f, int32_t code)
{
    switch (code)
    {
    case PF_A1R5G5B5:
        return f.alphaPixels && f.bitCount == 16 && f.alphaMask == 0x8000;
    case PF_A4R4G4B4:
        return f.alphaPixels && f.bitCount == 16 && f.alphaMask == 0xF000;
    case PF_R5G6B5:
        return !f.alphaPixels && f.bitCount == 16 && f.redMask == 0xF800;
    case PF_A8R8G8B8:
        return f.alphaPixels && f.bitCount == 32 && f.alphaMask == 0xFF000000;
    default:
        return false;
    }
}

// The device format of a code (0..4), looked for among the device's formats the first
// time it is needed; Unknown when the device has none for it.
platform::NPixelFormat DeviceTextureFormat(CDisplayDeviceDX7& device, int32_t code)
{
    platform::NPixelFormat& entry = device.TextureFormatEntry(code);
    if (entry == platform::NPixelFormat::Unknown)
        device.EnumTextureFormats(
            [&](const DX7TextureFormat& f)
            {
                if (!EnumTextureFormatCallback(f, code))
                    return false;
                entry = f.format;
                return true;
            });
    return entry;
}

// A pixel as a 1-5-5-5 texel, clear (0) where it is the key colour, or black when black
// is clear too.
uint16_t KeyedA1R5G5B5(uint32_t v, bool transparentBlack)
{
    const uint16_t t = PackA1R5G5B5(v);
    return t == 0xFC1F || (transparentBlack && (t & 0x7FFF) == 0) ? 0 : t;
}

} // namespace

CTextureDX7::CTextureDX7(CDisplayDeviceDX7* device) : m_device(device)
{
    pixelFormat = 0;
}

CTextureDX7::CTextureDX7(CDisplayDeviceDX7* device, int32_t width, int32_t height, int32_t format)
    : m_device(device)
{
    pixelFormat = 0;
    CreateWithFormat(width, height, format);
    SetImageSize(width, height);
}

bool CTextureDX7::CreateWithFormat(int32_t width, int32_t height, int32_t format)
{
    pixelFormat = format;
    FitTextureSize(m_device, width, height);
    const uint32_t w = textureWidth, h = textureHeight;
    m_surface.reset();
    // DirectX 7 textures have no X1R5G5B5; it and any code that names no format are
    // refused with a box. X1R5G5B5 still looks for a device format, finds none and says
    // so; a code that names no format ends here.
    const bool supported =
        format == PF_A1R5G5B5 || format == PF_A4R4G4B4 || format == PF_R5G6B5 || format == PF_A8R8G8B8;
    if (!supported)
        ShowErrorBox("Create Texture::Unsupported pixelformat", 0);
    if (format < PF_A1R5G5B5 || format > PF_A8R8G8B8 || !m_device)
        return false;
    const platform::NPixelFormat nf = DeviceTextureFormat(*m_device, format);
    if (nf == platform::NPixelFormat::Unknown)
    {
        ShowErrorBox(platform::AcpLiteral("TBX 를 구동할 수 없는 비디오시스템입니다").c_str(), 0);
        return false;
    }
    // Mip levels down to the smaller side's 1, whenever the option allows them.
    int32_t levels = 1;
    if (g_textureMipCapsFlags)
    {
        levels = 1;
        while ((1u << levels) < std::min(w, h))
            ++levels;
    }
    auto surface = std::make_unique<platform::NRasterSurface>();
    if (!surface->Create(static_cast<int32_t>(w), static_cast<int32_t>(h), nf, levels))
        return false;
    if (format == PF_R5G6B5)
        surface->SetColorKey(true, 0xF800 | 0x001F);
    m_surface = std::move(surface);
    return true;
}

void CTextureDX7::Update(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels,
                         bool transparentBlack, int32_t pitch)
{
    SetImageSize(width, height);
    blackTransparent = transparentBlack ? 1 : 0;
    if (!m_surface || !pixels || width <= 0 || height <= 0)
        return;
    // Sample every step-th pixel so that the picture fits the surface.
    const int32_t stepX = SampleStep(m_surface->Width(), width), stepY = SampleStep(m_surface->Height(), height);
    const int32_t outW = width / stepX, outH = height / stepY;
    if (outW == 0 || outH == 0)
        return;
    platform::NRect r{x / stepX, y / stepY, x / stepX + outW, y / stepY + outH};
    const int bytes = platform::NPixel::BytesPerPixel(m_surface->Format());
    if (r.right > m_surface->Width() || r.bottom > m_surface->Height() || r.left < 0 || r.top < 0)
        return;
    // The texels as they come out, a texel the format leaves alone keeping its old value;
    // a picture that comes again unchanged (a window drawn anew with the same contents)
    // leaves the texture as it is, so that the frames drawing it stay the same.
    const platform::NRasterSurface& current = *m_surface;
    const uint8_t* old = current.Bits() + static_cast<size_t>(r.top) * static_cast<size_t>(current.Pitch()) +
                         static_cast<size_t>(r.left) * static_cast<size_t>(bytes);
    const size_t rowBytes = static_cast<size_t>(outW) * static_cast<size_t>(bytes);
    std::vector<uint8_t> texels(rowBytes * static_cast<size_t>(outH));
    const int32_t stride = pitch != 0 ? pitch : width;
    bool changed = false;
    // Window pictures, the common kind, are converted without asking the format per texel.
    const bool windowKind = pixelFormat == PF_A1R5G5B5 && bytes == 2;
    std::vector<uint16_t> row(windowKind ? static_cast<size_t>(outW) : 0);
    for (int32_t j = 0; j < outH; ++j)
    {
        const uint32_t* src = pixels + static_cast<ptrdiff_t>(j) * stepY * stride;
        const uint8_t* was = old + static_cast<size_t>(j) * static_cast<size_t>(current.Pitch());
        uint8_t* dst = texels.data() + static_cast<size_t>(j) * rowBytes;
        if (windowKind)
        {
            for (int32_t i = 0; i < outW; ++i)
            {
                row[static_cast<size_t>(i)] = KeyedA1R5G5B5(src[static_cast<ptrdiff_t>(i) * stepX], transparentBlack);
            }
            std::memcpy(dst, row.data(), rowBytes);
            changed = changed || std::memcmp(dst, was, rowBytes) != 0;
            continue;
        }
        for (int32_t i = 0; i < outW; ++i)
        {
            const uint32_t v = src[static_cast<ptrdiff_t>(i) * stepX];
            uint32_t t = platform::NPixel::Load(was + i * bytes, bytes);
            switch (pixelFormat)
            {
            case PF_A1R5G5B5:
                t = KeyedA1R5G5B5(v, transparentBlack);
                break;
            case PF_A4R4G4B4:
                t = PackA4R4G4B4(v);
                if ((t & 0x0FFF) == 0x0F0F || (transparentBlack && (t & 0x0FFF) == 0))
                    t = 0;
                break;
            case PF_R5G6B5:
                if (const uint16_t packed = PackR5G6B5(v); !(transparentBlack && packed == 0xF81F))
                    t = packed;
                break;
            case PF_A8R8G8B8:
                t = v;
                break;
            default:
                break;
            }
            platform::NPixel::Store(dst + i * bytes, bytes, t);
        }
        changed = changed || std::memcmp(dst, was, rowBytes) != 0;
    }
    if (!changed)
        return;
    platform::NRasterSurface::LockInfo l;
    if (!m_surface->Lock(&r, l))
        return;
    for (int32_t j = 0; j < outH; ++j)
        std::memcpy(l.bits + static_cast<size_t>(j) * l.pitch, texels.data() + static_cast<size_t>(j) * rowBytes,
                    rowBytes);
    m_surface->Unlock();
    UpdateMipmaps(RECT{0, 0, static_cast<int32_t>(textureWidth), static_cast<int32_t>(textureHeight)});
}

void CTextureDX7::Fill(const RECT* rect, uint32_t colour)
{
    if (m_surface && m_device)
        RasterAccess::Fill(m_surface.get(), rect,
                           m_device->MakePixel16(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
}

void CTextureDX7::UpdateMipmaps(const RECT& rect)
{
    if (!m_surface)
        return;
    platform::NRect top{rect.left, rect.top, rect.right, rect.bottom};
    platform::NRect half = top;
    // Every level is made from the top level, with the rectangle halved each time.
    for (int32_t level = 1; level < m_surface->LevelCount(); ++level)
    {
        half = platform::NRect{half.left >> 1, half.top >> 1, half.right >> 1, half.bottom >> 1};
        if (half.left == half.right || half.top == half.bottom)
            continue;
        m_surface->Blt(&half, *m_surface, &top, platform::NBLT_LINEAR, level, 0);
    }
}

void CTextureDX7::UpdateSprite(int32_t x, int32_t y, int32_t width, int32_t height, const SpriteImageView& image,
                               const uint32_t* palette)
{
    if (RasterAccess::WriteSprite(m_surface.get(), x, y, width, height, image, palette))
        UpdateMipmaps(RECT{x, y, x + width, y + height});
}

bool CTextureDX7::CopyFrom(CTexture* source, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                           int32_t dstX, int32_t dstY, int32_t dstWidth, int32_t dstHeight)
{
    if (!BltFrom(source, srcX, srcY, srcWidth, srcHeight, dstX, dstY, dstWidth, dstHeight, 0))
        return false;
    UpdateMipmaps(RECT{0, 0, static_cast<int32_t>(textureWidth), static_cast<int32_t>(textureHeight)});
    return true;
}

bool CTextureDX7::CopyFromSurface(const RECT& rect, const platform::NRasterSurface& source)
{
    if (!m_surface)
        return false;
    platform::NRect r{rect.left, rect.top, rect.right, rect.bottom};
    return m_surface->Blt(&r, source, &r, 0);
}
