#pragma once

#include "3dlib/CRasterDisplayDevice.h"
#include "3dlib/RenderDeviceInfo.h"
#include "3dlib/RenderTypes.h"
#include "platform/gfx/NRasterDevice.h"
#include "platform/gfx/NRasterSurface.h"
#include "platform/system/TestAccess.h"

#include <cstdint>
#include <functional>
#include <vector>

class CRenderer;

// A texture format as the DirectX 7 device describes it when it lists its formats.
struct DX7TextureFormat
{
    platform::NPixelFormat format = platform::NPixelFormat::Unknown;
    uint32_t bitCount = 0;
    bool alphaPixels = false;
    uint32_t alphaMask = 0;
    uint32_t redMask = 0;
};

// The DirectX 7 device object: back buffer, depth buffer, drawing device and a system
// copy of the screen, opened windowed or full screen on the main window. It never
// flips: Present copies the back buffer to the window.
class CDisplayDeviceDX7 : public CRasterDisplayDevice
{
public:
    CDisplayDeviceDX7() = default;

    HRESULT Create(HWND window, const GUID* driver, const GUID* device, const DisplayModeInfo* mode,
                   bool fullScreen);
    HRESULT Release();
    CRenderer* CreateRenderer();
    HRESULT Present(bool vsync);
    void MarkLost() { m_lost = true; }
    int CheckLostAndRestore();
    HRESULT RestoreAllSurfaces();
    void FlipToGDISurface();
    void BackupScreen();
    void RestoreScreen();
    void ClearTargetAndDepth(uint32_t argb);
    void ClearDepth();
    void AdjustTextureSize(uint32_t& width, uint32_t& height) const;
    bool IsTextureSizeSupported(uint32_t width, uint32_t height) const;
    void UpdateMipmapFlags();
    bool CalibrateTexelOffset();
    uint16_t MakePixel16(uint32_t r, uint32_t g, uint32_t b) const;
    // Hands the device's texture formats to accept in turn until it answers true.
    void EnumTextureFormats(const std::function<bool(const DX7TextureFormat&)>& accept) const;
    // The device format found for each texture pixel format code 0..4; Unknown while none
    // has been found. Filled by the textures on first need.
    platform::NPixelFormat& TextureFormatEntry(int32_t code) { return m_textureFormatTable[code]; }

    // Texture-stage states in Direct3D 7 numbering: addressing and filtering are
    // passed on as the sampler states of the stage.
    void SetTextureStageState(uint32_t stage, uint32_t type, uint32_t value);

    bool IsFullScreen() const { return m_fullScreen; }
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    uint32_t BitsPerPixel() const { return m_bitsPerPixel; }
    uint32_t RedMask() const { return m_redMask; }
    uint32_t BlueMask() const { return m_blueMask; }
    platform::NPixelFormat ScreenFormat() const { return m_backBuffer.Format(); }
    platform::NRasterSurface& RenderTarget() { return m_backBuffer; }

    // Test hook: the next present reports lost surfaces (which stay lost until restored).
    void InjectSurfaceLoss() { m_surfacesLost = true; }
    bool SurfacesLost() const { return m_surfacesLost; }
    // Test hook: the texture formats the device lists, as a video card without some of
    // them would.
    void SetTextureFormats(std::vector<platform::NPixelFormat> formats)
    {
        m_textureFormats = std::move(formats);
    }

private:
    template <class> friend struct ::TestAccess;

    // Whether the screen's copy is there to copy into, making it on first use.
    bool HasBackup();

    RECT m_clientRect;
    platform::NRasterSurface m_backup;
    uint32_t m_shift[3] = {0, 0, 0};
    uint32_t m_loss[3] = {8, 8, 8};
    uint32_t m_bitsPerPixel = 0;
    uint32_t m_redMask = 0, m_greenMask = 0, m_blueMask = 0;
    uint32_t m_minTexW = 1, m_minTexH = 1, m_maxTexW = 2048, m_maxTexH = 2048, m_maxAspect = 0;
    bool m_lost = false;
    bool m_surfacesLost = false;
    // Every format the device can hold a texture in.
    std::vector<platform::NPixelFormat> m_textureFormats{
        platform::NPixelFormat::A8R8G8B8, platform::NPixelFormat::X8R8G8B8, platform::NPixelFormat::A1R5G5B5,
        platform::NPixelFormat::A4R4G4B4, platform::NPixelFormat::R5G6B5,   platform::NPixelFormat::X1R5G5B5};
    platform::NPixelFormat m_textureFormatTable[5] = {};
};

// The device object of the DirectX 7 back-end; never cleared.
extern CDisplayDeviceDX7* g_displayDeviceDX7;
