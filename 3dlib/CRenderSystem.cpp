#include "3dlib/CRenderSystem.h"

#include "3dlib/renderer/CRenderSystemDX7.h"
#include "3dlib/renderer/DX7DeviceTable.h"
#include "3dlib/rendererdx9/CRenderSystemDX9.h"

#include <new>

CRenderSystem& CRenderSystem::GetInstance()
{
    static CRenderSystem instance;
    return instance;
}

CRenderSystem::~CRenderSystem()
{
    Release();
}

HRESULT CRenderSystem::Init(int deviceType, HWND window)
{
    if (m_backEnd)
        return E_ILLEGAL_METHOD_CALL;
    if (deviceType == 0 || deviceType == 1)
        m_backEnd = new (std::nothrow) CRenderSystemDX7();
    else if (deviceType == 2)
        m_backEnd = new (std::nothrow) CRenderSystemDX9();
    else
        return E_INVALIDARG;
    if (!m_backEnd)
        return E_OUTOFMEMORY;
    const HRESULT result = m_backEnd->Init(window);
    // Made now, on the thread that opens the device: the texture manager asks for it from
    // the model-loading thread too, which must only read it.
    if (result == 0)
        m_backEnd->GetNullTexture();
    return result;
}

void CRenderSystem::Release()
{
    delete m_backEnd;
    m_backEnd = nullptr;
    FreeDX7DeviceTable();
}

HRESULT CRenderSystem::Shutdown()
{
    return m_backEnd ? m_backEnd->Shutdown() : E_ILLEGAL_METHOD_CALL;
}

int CRenderSystem::GetType()
{
    return m_backEnd ? m_backEnd->GetType() : -1;
}

bool CRenderSystem::IsFullScreen()
{
    return m_backEnd && m_backEnd->IsFullScreen();
}

int CRenderSystem::GetWidth()
{
    return m_backEnd ? m_backEnd->GetWidth() : 0;
}

int CRenderSystem::GetHeight()
{
    return m_backEnd ? m_backEnd->GetHeight() : 0;
}

CRenderer* CRenderSystem::CreateRenderer()
{
    return m_backEnd ? m_backEnd->CreateRenderer() : nullptr;
}

void CRenderSystem::DestroyRenderer(CRenderer* renderer)
{
    if (m_backEnd)
        m_backEnd->DestroyRenderer(renderer);
}

CSurface* CRenderSystem::CreateSurface(int width, int height)
{
    return m_backEnd ? m_backEnd->CreateSurface(width, height) : nullptr;
}

CTexture* CRenderSystem::CreateTexture(int width, int height, int pixelFormat, int flagA, int flagB)
{
    return m_backEnd ? m_backEnd->CreateTexture(width, height, pixelFormat, flagA, flagB) : nullptr;
}

CSurface* CRenderSystem::CreateWallpaper(int width, int height)
{
    return m_backEnd ? m_backEnd->CreateWallpaper(width, height) : nullptr;
}

CTexture* CRenderSystem::GetNullTexture()
{
    return m_backEnd ? m_backEnd->GetNullTexture() : nullptr;
}

std::shared_ptr<CSurface> CRenderSystem::GetBackBuffer()
{
    return m_backEnd ? m_backEnd->GetBackBuffer() : std::shared_ptr<CSurface>();
}

void CRenderSystem::UpdateMipmapOption()
{
    if (m_backEnd)
        m_backEnd->UpdateMipmapOption();
}

void CRenderSystem::FlipToGDISurface()
{
    if (m_backEnd)
        m_backEnd->FlipToGDISurface();
}

void CRenderSystem::EvictManagedTextures()
{
    if (m_backEnd)
        m_backEnd->EvictManagedTextures();
}

HRESULT CRenderSystem::RestoreSurfaces()
{
    return m_backEnd ? m_backEnd->RestoreSurfaces() : E_ILLEGAL_METHOD_CALL;
}

HRESULT CRenderSystem::Present(bool vsync)
{
    return m_backEnd ? m_backEnd->Present(vsync) : E_ILLEGAL_METHOD_CALL;
}
