#include "3dlib/renderer/CDisplayDeviceDX7.h"

#include "3dlib/CTexture.h"
#include "3dlib/DisplaySettings.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRendererDX7.h"
#include "3dlib/renderer/CSurfaceDX7.h"
#include "3dlib/renderer/CTextureDX7.h"
#include "3dlib/renderer/DX7DeviceTable.h"
#include "foundation/shell/ErrorBox.h"
#include "platform/gfx/ND3DTypes.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

CDisplayDeviceDX7* g_displayDeviceDX7 = nullptr;

namespace
{

uint32_t RedMaskOf(platform::NPixelFormat f)
{
    return f == platform::NPixelFormat::R5G6B5 ? 0xF800 : 0xFF0000;
}

uint32_t GreenMaskOf(platform::NPixelFormat f)
{
    return f == platform::NPixelFormat::R5G6B5 ? 0x07E0 : 0x00FF00;
}

uint32_t BlueMaskOf(platform::NPixelFormat f)
{
    return f == platform::NPixelFormat::R5G6B5 ? 0x001F : 0x0000FF;
}

} // namespace

HRESULT CDisplayDeviceDX7::Create(HWND window, const GUID* driver, const GUID* device, const DisplayModeInfo* mode,
                                  bool fullScreen)
{
    m_window = window;
    if (!window || !device || (fullScreen && !mode))
        return E_INVALIDARG;
    (void)driver;
    m_fullScreen = fullScreen;
    platform::NPixelFormat format = platform::NPixelFormat::X8R8G8B8;
    if (fullScreen)
    {
        // Only the modes the device lists can be set.
        bool offered = false;
        for (const DisplayModeInfo& m : SoftwareDisplayModes())
            offered = offered || (m.width == mode->width && m.height == mode->height &&
                                  m.bitsPerPixel == mode->bitsPerPixel);
        if (!offered)
            return DEVICE_E_MODE;
        m_width = mode->width;
        m_height = mode->height;
        format = mode->bitsPerPixel == 16 ? platform::NPixelFormat::R5G6B5 : platform::NPixelFormat::X8R8G8B8;
    }
    else
    {
        m_width = window->ClientWidth();
        m_height = window->ClientHeight();
    }
    m_clientRect = RECT{0, 0, m_width, m_height};
    if (!m_backBuffer.Create(m_width, m_height, format))
    {
        Release();
        return DEVICE_E_BACKBUFFER;
    }
    if (!m_depthBuffer.Create(m_width, m_height, platform::NPixelFormat::D32F))
    {
        Release();
        return DEVICE_E_DEPTH;
    }
    m_bitsPerPixel = format == platform::NPixelFormat::R5G6B5 ? 16 : 32;
    m_redMask = RedMaskOf(format);
    m_greenMask = GreenMaskOf(format);
    m_blueMask = BlueMaskOf(format);
    const uint32_t masks[3] = {m_redMask, m_greenMask, m_blueMask};
    for (int i = 0; i < 3; ++i)
    {
        m_shift[i] = static_cast<uint32_t>(std::countr_zero(masks[i]));
        m_loss[i] = 8 - (32 - static_cast<uint32_t>(std::countl_zero(masks[i])) - m_shift[i]);
    }
    AttachBuffers();
    m_lost = false;
    m_surfacesLost = false;

    auto& d = m_device;
    d.SetRenderState(platform::D3DRS_CULLMODE, platform::D3DCULL_NONE);
    d.SetRenderState(platform::D3DRS_ZFUNC, platform::D3DCMP_LESSEQUAL);
    d.SetRenderState(platform::D3DRS_TEXTUREPERSPECTIVE, 1);
    d.SetRenderState(platform::D3DRS_ALPHAFUNC, platform::D3DCMP_GREATEREQUAL);
    d.SetRenderState(platform::D3DRS_ALPHAREF, 240);
    d.SetRenderState(platform::D3DRS_COLORKEYENABLE, 1);
    d.SetRenderState(platform::D3DRS_ZENABLE, 1);
    d.SetRenderState(platform::D3DRS_ZWRITEENABLE, 1);
    d.SetRenderState(platform::D3DRS_SRCBLEND, platform::D3DBLEND_SRCALPHA);
    d.SetRenderState(platform::D3DRS_DESTBLEND, platform::D3DBLEND_INVSRCALPHA);
    SetTextureStageState(0, platform::D3DTSS_TEXCOORDINDEX, 0);
    SetTextureStageState(0, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATE);
    SetTextureStageState(0, platform::D3DTSS_COLORARG1, platform::D3DTA_TEXTURE);
    SetTextureStageState(0, platform::D3DTSS_COLORARG2, platform::D3DTA_DIFFUSE);
    SetTextureStageState(0, platform::D3DTSS_ALPHAOP, platform::D3DTOP_MODULATE);
    SetTextureStageState(0, platform::D3DTSS_ALPHAARG1, platform::D3DTA_TEXTURE);
    SetTextureStageState(0, platform::D3DTSS_ALPHAARG2, platform::D3DTA_DIFFUSE);
    SetTextureStageState(1, platform::D3DTSS_TEXCOORDINDEX, 1);
    SetTextureStageState(1, platform::D3DTSS_COLORARG1, platform::D3DTA_TEXTURE);
    SetTextureStageState(1, platform::D3DTSS_COLOROP, platform::D3DTOP_MODULATEALPHA_ADDCOLOR);
    SetTextureStageState(1, platform::D3DTSS_COLORARG2, platform::D3DTA_CURRENT);
    SetTextureStageState(1, platform::D3DTSS_ALPHAOP, platform::D3DTOP_DISABLE);
    SetTextureStageState(2, platform::D3DTSS_COLOROP, platform::D3DTOP_DISABLE);
    SetTextureStageState(2, platform::D3DTSS_ALPHAOP, platform::D3DTOP_DISABLE);
    SetTextureStageState(0, platform::D3DTSS_MINFILTER, platform::D3DTEXF_LINEAR);
    SetTextureStageState(0, platform::D3DTSS_MAGFILTER, platform::D3DTEXF_LINEAR);
    SetTextureStageState(1, platform::D3DTSS_MINFILTER, platform::D3DTEXF_LINEAR);
    SetTextureStageState(1, platform::D3DTSS_MAGFILTER, platform::D3DTEXF_LINEAR);
    SetTextureStageState(0, platform::D3DTSS_ADDRESS, platform::D3DTADDRESS_CLAMP);
    SetTextureStageState(1, platform::D3DTSS_ADDRESS, platform::D3DTADDRESS_BORDER);
    SetTextureStageState(1, platform::D3DTSS_BORDERCOLOR, 0xFF000000);
    return S_OK;
}

void CDisplayDeviceDX7::SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value)
{
    m_device.SetTextureStageState(stage, type, value);
    switch (type)
    {
    case platform::D3DTSS_ADDRESS:
        m_device.SetSamplerState(stage, platform::D3DSAMP_ADDRESSU, value);
        m_device.SetSamplerState(stage, platform::D3DSAMP_ADDRESSV, value);
        break;
    case platform::D3DTSS_ADDRESSU:
        m_device.SetSamplerState(stage, platform::D3DSAMP_ADDRESSU, value);
        break;
    case platform::D3DTSS_ADDRESSV:
        m_device.SetSamplerState(stage, platform::D3DSAMP_ADDRESSV, value);
        break;
    case platform::D3DTSS_BORDERCOLOR:
        m_device.SetSamplerState(stage, platform::D3DSAMP_BORDERCOLOR, value);
        break;
    case platform::D3DTSS_MAGFILTER:
        m_device.SetSamplerState(stage, platform::D3DSAMP_MAGFILTER, value);
        break;
    case platform::D3DTSS_MINFILTER:
        m_device.SetSamplerState(stage, platform::D3DSAMP_MINFILTER, value);
        break;
    // Direct3D 7 numbers its mip filters from 1 (none).
    case platform::D3DTSS_MIPFILTER:
        m_device.SetSamplerState(stage, platform::D3DSAMP_MIPFILTER, value > 0 ? value - 1 : 0);
        break;
    default: break;
    }
}

HRESULT CDisplayDeviceDX7::Release()
{
    ReleaseBuffers();
    m_backup.Release();
    return S_OK;
}

CRenderer* CDisplayDeviceDX7::CreateRenderer()
{
    int formatCode = -1;
    if (m_redMask == 0xF800)
        formatCode = 2;
    else if (m_bitsPerPixel == 32)
        formatCode = 4;
    else
        ShowErrorBox("NOT SUPPORTED MODE", 0);
    // The software device has two blend stages and every texture operation.
    g_canModulateAlphaAddColor = true;
    UpdateMipmapFlags();
    auto* renderer = new CRendererDX7(this);
    renderer->pixelFormatCode = formatCode;
    renderer->Init(m_width, m_height);
    CalibrateTexelOffset();
    return renderer;
}

HRESULT CDisplayDeviceDX7::Present(bool vsync)
{
    (void)vsync; // the software device has no vertical blank to wait for
    if (!m_created || !m_window)
        return DEVICE_E_NODEVICE;
    if (m_surfacesLost)
        return DDERR_SURFACELOST;
    platform::NRect source{m_clientRect.left, m_clientRect.top, m_clientRect.right, m_clientRect.bottom};
    return m_window->Show(m_backBuffer, source) ? S_OK : E_FAIL;
}

int CDisplayDeviceDX7::CheckLostAndRestore()
{
    if (!m_lost)
        return 0;
    if (m_surfacesLost)
        RestoreAllSurfaces();
    m_lost = false;
    return 1;
}

HRESULT CDisplayDeviceDX7::RestoreAllSurfaces()
{
    m_surfacesLost = false;
    return S_OK;
}

void CDisplayDeviceDX7::FlipToGDISurface()
{
    if (m_backBuffer.IsLocked())
        m_backBuffer.Unlock();
}

bool CDisplayDeviceDX7::HasBackup()
{
    // Made on first use: a screen's worth of memory that most runs never copy into, and
    // touching it at start-up costs a few milliseconds a megabyte.
    if (!m_backup.IsValid() && m_backBuffer.IsValid())
        m_backup.Create(m_width, m_height, m_backBuffer.Format());
    return m_backup.IsValid() && m_backBuffer.IsValid();
}

void CDisplayDeviceDX7::BackupScreen()
{
    if (HasBackup())
        m_backup.Blt(nullptr, m_backBuffer, nullptr);
}

void CDisplayDeviceDX7::RestoreScreen()
{
    if (HasBackup())
        m_backBuffer.Blt(nullptr, m_backup, nullptr);
}

void CDisplayDeviceDX7::ClearTargetAndDepth(uint32_t argb)
{
    platform::NRect r{0, 0, m_width, m_height};
    m_device.Clear(&r, platform::D3DCLEAR_TARGET | platform::D3DCLEAR_ZBUFFER, argb, 1.0f);
}

void CDisplayDeviceDX7::ClearDepth()
{
    platform::NRect r{0, 0, m_width, m_height};
    m_device.Clear(&r, platform::D3DCLEAR_ZBUFFER, 0, 1.0f);
}

void CDisplayDeviceDX7::EnumTextureFormats(const std::function<bool(const DX7TextureFormat&)>& accept) const
{
    using platform::NPixelFormat;
    for (NPixelFormat format : m_textureFormats)
    {
        DX7TextureFormat d;
        d.format = format;
        d.bitCount = static_cast<uint32_t>(platform::NPixel::BytesPerPixel(format)) * 8;
        d.alphaPixels = platform::NPixel::HasAlpha(format);
        switch (format)
        {
        case NPixelFormat::A8R8G8B8:
            d.alphaMask = 0xFF000000;
            d.redMask = 0x00FF0000;
            break;
        case NPixelFormat::X8R8G8B8:
            d.redMask = 0x00FF0000;
            break;
        case NPixelFormat::A1R5G5B5:
            d.alphaMask = 0x8000;
            d.redMask = 0x7C00;
            break;
        case NPixelFormat::A4R4G4B4:
            d.alphaMask = 0xF000;
            d.redMask = 0x0F00;
            break;
        case NPixelFormat::R5G6B5:
            d.redMask = 0xF800;
            break;
        case NPixelFormat::X1R5G5B5:
            d.redMask = 0x7C00;
            break;
        default:
            continue;
        }
        if (accept(d))
            return;
    }
}

void CDisplayDeviceDX7::AdjustTextureSize(uint32_t& width, uint32_t& height) const
{
    width = std::clamp(std::bit_ceil(std::max(width, 1u)), m_minTexW, m_maxTexW);
    height = std::clamp(std::bit_ceil(std::max(height, 1u)), m_minTexH, m_maxTexH);
    LimitAspect(width, height, m_maxAspect);
}

bool CDisplayDeviceDX7::IsTextureSizeSupported(uint32_t width, uint32_t height) const
{
    return width >= m_minTexW && width <= m_maxTexW && height >= m_minTexH && height <= m_maxTexH;
}

void CDisplayDeviceDX7::UpdateMipmapFlags()
{
    // The software device filters linearly between mip levels.
    if (g_displaySettings.trilinear)
    {
        g_textureMipDescFlags = 0x20000;
        g_textureMipCapsFlags = 0x400008;
    }
    else
    {
        g_textureMipDescFlags = 0;
        g_textureMipCapsFlags = 0;
    }
}

uint16_t CDisplayDeviceDX7::MakePixel16(uint32_t r, uint32_t g, uint32_t b) const
{
    return static_cast<uint16_t>(((r >> m_loss[0]) << m_shift[0]) + ((g >> m_loss[1]) << m_shift[1]) +
                                 ((b >> m_loss[2]) << m_shift[2]));
}


bool CDisplayDeviceDX7::CalibrateTexelOffset()
{
    if (!m_created)
        return false;
    CTextureDX7 texture(this, 4, 4, 0);
    const uint32_t w = 0xFFFFFFFF, k = 0x00000000;
    const uint32_t pattern[16] = {k, k, w, w, k, k, w, w, w, w, k, k, w, w, k, k};
    texture.Update(0, 0, 4, 4, pattern, false, 0);
    const platform::NRasterSurface* texSurface = texture.DeviceSurface();
    if (!texSurface)
        return false;
    auto& d = m_device;
    d.SetRenderState(platform::D3DRS_ALPHATESTENABLE, 0);
    d.SetRenderState(platform::D3DRS_ALPHABLENDENABLE, 0);
    d.SetRenderState(platform::D3DRS_ZENABLE, 0);
    SetTextureStageState(0, platform::D3DTSS_MINFILTER, platform::D3DTEXF_LINEAR);
    SetTextureStageState(0, platform::D3DTSS_MAGFILTER, platform::D3DTEXF_LINEAR);
    d.SetTexture(0, texSurface);

    // The software device samples texel centres where its fixed rule puts them, so the
    // offset follows from that rule; one pass over it and its eight neighbours checks
    // it with the scoring of the full sweep of 65,536 offsets, which it would win.
    const int cellsX = m_width / 4, cellsY = m_height / 4;
    const int centre = static_cast<int>(platform::NRasterDevice::kTexelCentre * 256.0f);
    std::vector<int> keys;
    for (int dv = -1; dv <= 1; ++dv)
        for (int du = -1; du <= 1; ++du)
            keys.push_back((centre + dv) * 256 + centre + du);
    const int n = std::min(cellsX * cellsY, static_cast<int>(keys.size()));
    if (n <= 0)
        return false;
    // The cells are read back through a surface of their own size, not the screen's.
    const int readWidth = 4 * std::min(n, cellsX), readHeight = 4 * ((n + cellsX - 1) / cellsX);
    CSurfaceDX7 surface(this, readWidth, readHeight);
    if (!surface.Raster())
        return false;
    int best = -1024, bestOffset = 0x8080;
    bool ok = true;
    struct V
    {
        float x, y, z, rhw;
        uint32_t diffuse, specular;
        float u, v;
    };
    {
        ClearTargetAndDepth(0);
        if (!d.BeginScene())
            ok = false;
        for (int i = 0; ok && i < n; ++i)
        {
            const int key = keys[static_cast<size_t>(i)];
            const float x0 = static_cast<float>(4 * (i % cellsX)), y0 = static_cast<float>(4 * (i / cellsX));
            const float du = static_cast<float>(key % 256) / 256.0f, dv = static_cast<float>(key / 256) / 256.0f;
            V quad[4] = {{x0, y0, 0.00001f, 0.99999f, w, w, du / 4, dv / 4},
                         {x0, y0 + 4, 0.00001f, 0.99999f, w, w, du / 4, (dv + 4) / 4},
                         {x0 + 4, y0, 0.00001f, 0.99999f, w, w, (du + 4) / 4, dv / 4},
                         {x0 + 4, y0 + 4, 0.00001f, 0.99999f, w, w, (du + 4) / 4, (dv + 4) / 4}};
            d.Draw(platform::D3DPT_TRIANGLESTRIP, platform::kFvfTLVertex, quad, 4, nullptr, 0);
        }
    }
    SSurfaceLockInfo lock{};
    if (ok)
    {
        d.EndScene();
        const platform::NRect cells{0, 0, readWidth, readHeight};
        surface.Raster()->Blt(nullptr, m_backBuffer, &cells);
        lock = surface.Lock();
        ok = lock.locked;
    }
    if (ok)
    {
        const uint32_t masks[3] = {m_redMask, m_greenMask, m_blueMask};
        for (int i = 0; i < n; ++i)
        {
            const int x0 = 4 * (i % cellsX), y0 = 4 * (i / cellsX);
            int white = 0, black = 0;
            for (int py = 0; py < 4; ++py)
            {
                for (int px = 0; px < 4; ++px)
                {
                    const uint8_t* p = lock.bits + static_cast<size_t>(y0 + py) * lock.pitch +
                                       static_cast<size_t>(x0 + px) * (lock.bitsPerPixel / 8);
                    uint32_t pixel = platform::NPixel::Load(p, static_cast<int>(lock.bitsPerPixel / 8));
                    int sum = 0;
                    for (int c = 0; c < 3; ++c)
                        sum += static_cast<int>(((pixel & masks[c]) >> m_shift[c]) << m_loss[c]);
                    (pattern[py * 4 + px] == w ? white : black) += sum;
                }
            }
            if (white >= 5760 && black <= 384 && white - black > best)
            {
                best = white - black;
                bestOffset = keys[static_cast<size_t>(i)];
            }
        }
        surface.Unlock();
    }
    d.SetTexture(0, nullptr);
    if (!ok)
        return false;
    g_texelOffsetU = static_cast<float>(bestOffset % 256) / 256.0f;
    g_texelOffsetV = static_cast<float>(bestOffset / 256) / 256.0f;
    SetTextureStageState(0, platform::D3DTSS_MINFILTER, platform::D3DTEXF_LINEAR);
    SetTextureStageState(0, platform::D3DTSS_MAGFILTER, platform::D3DTEXF_LINEAR);
    return true;
}
