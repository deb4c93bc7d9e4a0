#pragma once

#include "3dlib/CRasterDisplayDevice.h"
#include "3dlib/RenderDeviceInfo.h"
#include "3dlib/RenderTypes.h"
#include "3dlib/rendererdx9/CRenderStateCacheDX9.h"
#include "platform/gfx/NRasterDevice.h"
#include "platform/gfx/NRasterSurface.h"
#include "platform/system/TestAccess.h"

#include <deque>
#include <string>
#include <vector>

namespace platform
{
struct DisplayInfo;
}

// The DirectX 9 device object: the device on the main window with a lockable back
// buffer, its depth buffer, the state cache and the device-state handling after a
// failed present.
class CDisplayDeviceDX9 : public CRasterDisplayDevice
{
public:
    CDisplayDeviceDX9() = default;

    HRESULT Create(HWND window, uint32_t adapter);
    HRESULT Release();
    bool BeginFrame();
    HRESULT EndFrame();
    HRESULT Present();
    bool SaveBackBuffer();
    bool RestoreBackBuffer();
    // Full screen: the cursor stays inside the window. Always 0.
    HRESULT ClipCursorToWindow();
    void AdjustTextureSize(uint32_t& width, uint32_t& height) const;
    bool CanAutoGenMipmap(platform::NPixelFormat format) const;
    void SetDefaultStates();
    void UpdateMipmapFlag();

    bool IsWindowed() const { return !m_fullScreen; }
    int32_t BackBufferWidth() const { return m_width; }
    int32_t BackBufferHeight() const { return m_height; }
    uint32_t Adapter() const { return m_adapter; }
    bool MipmapFlag() const { return m_mipmapFlag; }
    uint32_t MaxTextureWidth() const { return m_maxTexW; }
    uint32_t MaxTextureHeight() const { return m_maxTexH; }
    HRESULT PendingState() const { return m_pendingState; }
    CRenderStateCacheDX9& Cache() { return m_cache; }
    platform::NRasterSurface& BackBuffer() { return m_backBuffer; }
    platform::NPixelFormat BackBufferFormat() const { return platform::NPixelFormat::X8R8G8B8; }

    // Test hooks: results the next presents report, and the answers of the device
    // state checks that follow (then the window's own state again).
    void InjectPresentResults(std::deque<HRESULT> results) { m_presentResults = std::move(results); }
    void InjectDeviceStates(std::deque<HRESULT> states) { m_deviceStates = std::move(states); }
    uint32_t ResetCount() const { return m_resets; }

private:
    template <class> friend struct ::TestAccess;

    HRESULT CheckDeviceState();

    uint32_t m_adapter = 0;
    CRenderStateCacheDX9 m_cache;
    platform::NRasterSurface m_systemCopy;
    bool m_mipmapFlag = false;
    HRESULT m_pendingState = 0;
    uint32_t m_maxTexW = 4096, m_maxTexH = 4096, m_maxAspect = 0;
    std::deque<HRESULT> m_presentResults;
    std::deque<HRESULT> m_deviceStates;
    uint32_t m_resets = 0;
};

std::vector<RenderDeviceInfo> ListRenderDevicesDX9();
std::vector<DisplayModeInfo> ListDisplayModesDX9(int adapter);
// Replaces the adapters (and their modes) the listings report; empty restores the
// software adapter.
struct DX9AdapterInfo
{
    std::string description;
    GUID deviceIdentifier;
    std::string deviceName;
    std::vector<DisplayModeInfo> modes; // may repeat sizes at other refresh rates
};
void SetDX9AdaptersForTest(const std::vector<DX9AdapterInfo>& adapters);
// The adapters of the displays: one each, with the software modes the display can hold.
std::vector<DX9AdapterInfo> DX9AdaptersFromDisplays(const std::vector<platform::DisplayInfo>& displays);
