#include "3dlib/renderer/CRenderSystemDX7.h"

#include "3dlib/DisplaySettings.h"
#include "3dlib/renderer/CDisplayDeviceDX7.h"
#include "3dlib/renderer/CRenderer.h"
#include "3dlib/renderer/CSurfaceDX7.h"
#include "3dlib/renderer/CSurfaceWallpaperDX7.h"
#include "3dlib/renderer/CTextureDX7.h"
#include "3dlib/renderer/DX7DeviceTable.h"
#include "platform/ui/MessageBox.h"

#include <new>

CRenderSystemDX7::CRenderSystemDX7() : m_device(new CDisplayDeviceDX7())
{
    g_displayDeviceDX7 = m_device;
}

CRenderSystemDX7::~CRenderSystemDX7()
{
    m_backBuffer.reset();
    delete m_nullTexture;
    if (g_displayDeviceDX7 == m_device)
        g_displayDeviceDX7 = nullptr;
    delete m_device;
}

HRESULT CRenderSystemDX7::Init(HWND window)
{
    const std::vector<RenderDeviceInfo> devices = ListRenderDevicesDX7();
    if (devices.empty())
    {
        platform::MessageBox::Show("No compatible devices", "Error", platform::MB_OK);
        return RENDER_E_NODEVICES;
    }
    GUID driver;
    GUID device = IID_IDirect3DHALDevice;
    const RenderDeviceInfo saved = GetSavedRenderDevice();
    for (const RenderDeviceInfo& d : devices)
    {
        if (d.IsSameDevice(saved))
        {
            driver = d.driverGuid;
            device = d.deviceGuid;
            break;
        }
    }
    DisplayModeInfo mode{g_displaySettings.width, g_displaySettings.height, g_displaySettings.bitsPerPixel, ""};
    return m_device->Create(window, &driver, &device, &mode, g_displaySettings.fullScreen != 0);
}

HRESULT CRenderSystemDX7::Shutdown()
{
    delete m_nullTexture;
    m_nullTexture = nullptr;
    m_backBuffer.reset();
    return m_device->Release();
}

bool CRenderSystemDX7::IsFullScreen()
{
    return m_device->IsFullScreen();
}

int CRenderSystemDX7::GetWidth()
{
    return m_device->GetWidth();
}

int CRenderSystemDX7::GetHeight()
{
    return m_device->GetHeight();
}

CRenderer* CRenderSystemDX7::CreateRenderer()
{
    return m_device->HasDevice() ? m_device->CreateRenderer() : nullptr;
}

void CRenderSystemDX7::DestroyRenderer(CRenderer* renderer)
{
    delete renderer;
}

CSurface* CRenderSystemDX7::CreateSurface(int width, int height)
{
    return new (std::nothrow) CSurfaceDX7(m_device, width, height);
}

CTexture* CRenderSystemDX7::CreateTexture(int width, int height, int pixelFormat, int, int)
{
    return new (std::nothrow) CTextureDX7(m_device, width, height, pixelFormat);
}

CSurface* CRenderSystemDX7::CreateWallpaper(int width, int height)
{
    if (m_device->IsTextureSizeSupported(static_cast<uint32_t>(width), static_cast<uint32_t>(height)))
        return new (std::nothrow) CTextureDX7(m_device, width, height, 0);
    return new (std::nothrow) CSurfaceWallpaperDX7(m_device, m_device->GetWidth(), m_device->GetHeight());
}

CTexture* CRenderSystemDX7::GetNullTexture()
{
    if (!m_nullTexture)
        m_nullTexture = new (std::nothrow) CTextureDX7(m_device);
    return m_nullTexture;
}

std::shared_ptr<CSurface> CRenderSystemDX7::GetBackBuffer()
{
    if (!m_backBuffer)
        m_backBuffer = std::make_shared<CSurfaceDX7>(m_device, &m_device->RenderTarget());
    return m_backBuffer;
}

void CRenderSystemDX7::UpdateMipmapOption()
{
    m_device->UpdateMipmapFlags();
}

void CRenderSystemDX7::FlipToGDISurface()
{
    m_device->FlipToGDISurface();
}

HRESULT CRenderSystemDX7::RestoreSurfaces()
{
    return m_device->RestoreAllSurfaces();
}

HRESULT CRenderSystemDX7::Present(bool vsync)
{
    return m_device->Present(vsync);
}
