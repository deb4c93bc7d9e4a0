#include "3dlib/rendererdx9/CRenderSystemDX9.h"

#include "3dlib/RenderDeviceInfo.h"
#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"
#include "3dlib/rendererdx9/CRendererDX9.h"
#include "3dlib/rendererdx9/CSurfaceDX9.h"
#include "3dlib/rendererdx9/CTextureDX9.h"
#include "platform/ui/MessageBox.h"

#include <new>

CRenderSystemDX9::CRenderSystemDX9() : m_device(new CDisplayDeviceDX9()) {}

CRenderSystemDX9::~CRenderSystemDX9()
{
    m_backBuffer.reset();
    delete m_nullTexture;
    delete m_device;
}

HRESULT CRenderSystemDX9::Init(HWND window)
{
    const std::vector<RenderDeviceInfo> adapters = ListRenderDevicesDX9();
    if (adapters.empty())
    {
        platform::MessageBox::Show("No compatible devices", "Error", platform::MB_OK);
        return D3DERR_NOTAVAILABLE;
    }
    uint32_t adapter = 0;
    const RenderDeviceInfo saved = GetSavedRenderDevice();
    for (const RenderDeviceInfo& a : adapters)
    {
        if (a.IsSameDevice(saved))
        {
            adapter = static_cast<uint32_t>(a.index);
            break;
        }
    }
    return m_device->Create(window, adapter);
}

HRESULT CRenderSystemDX9::Shutdown()
{
    delete m_nullTexture;
    m_nullTexture = nullptr;
    m_backBuffer.reset();
    return m_device->Release();
}

bool CRenderSystemDX9::IsFullScreen()
{
    return !m_device->IsWindowed();
}

int CRenderSystemDX9::GetWidth()
{
    return m_device->BackBufferWidth();
}

int CRenderSystemDX9::GetHeight()
{
    return m_device->BackBufferHeight();
}

CRenderer* CRenderSystemDX9::CreateRenderer()
{
    if (!m_device->HasDevice())
        return nullptr;
    auto* renderer = new CRendererDX9(m_device);
    renderer->Init(m_device->BackBufferWidth(), m_device->BackBufferHeight());
    return renderer;
}

void CRenderSystemDX9::DestroyRenderer(CRenderer* renderer)
{
    delete renderer;
}

CSurface* CRenderSystemDX9::CreateSurface(int width, int height)
{
    return new (std::nothrow) CSurfaceDX9(m_device, width, height);
}

CTexture* CRenderSystemDX9::CreateTexture(int width, int height, int pixelFormat, int flagA, int flagB)
{
    return new (std::nothrow) CTextureDX9(m_device, width, height, pixelFormat, flagA != 0, flagB != 0);
}

CSurface* CRenderSystemDX9::CreateWallpaper(int width, int height)
{
    if (static_cast<uint32_t>(width) > m_device->MaxTextureWidth() ||
        static_cast<uint32_t>(height) > m_device->MaxTextureHeight())
        return new (std::nothrow) CSurfaceDX9(m_device, width, height);
    return new (std::nothrow) CTextureDX9(m_device, width, height, 0, false, false);
}

CTexture* CRenderSystemDX9::GetNullTexture()
{
    if (!m_nullTexture)
        m_nullTexture = new (std::nothrow) CTextureDX9(m_device);
    return m_nullTexture;
}

std::shared_ptr<CSurface> CRenderSystemDX9::GetBackBuffer()
{
    if (!m_backBuffer)
        m_backBuffer = std::make_shared<CSurfaceDX9>(m_device, &m_device->BackBuffer());
    return m_backBuffer;
}

void CRenderSystemDX9::UpdateMipmapOption()
{
    m_device->UpdateMipmapFlag();
}

HRESULT CRenderSystemDX9::RestoreSurfaces()
{
    return m_device->ClipCursorToWindow();
}

HRESULT CRenderSystemDX9::Present(bool)
{
    return m_device->Present();
}
