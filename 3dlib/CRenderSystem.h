#pragma once

#include "3dlib/CRenderSystemBase.h"
#include "3dlib/RenderDeviceInfo.h"

#include <memory>

// The one process-wide entry to the graphics device: creates the back-end chosen by the
// device type and forwards every request to it, answering a neutral value before Init.
class CRenderSystem
{
public:
    static CRenderSystem& GetInstance();
    ~CRenderSystem();

    // deviceType 0 or 1: DirectX 7, 2: DirectX 9. The back-end stays even when its own
    // initialisation fails.
    HRESULT Init(int deviceType, HWND window);
    void Release();
    HRESULT Shutdown();
    int GetType();
    bool IsFullScreen();
    int GetWidth();
    int GetHeight();
    CRenderer* CreateRenderer();
    void DestroyRenderer(CRenderer* renderer);
    CSurface* CreateSurface(int width, int height);
    CTexture* CreateTexture(int width, int height, int pixelFormat, int flagA, int flagB);
    CSurface* CreateWallpaper(int width, int height);
    CTexture* GetNullTexture();
    std::shared_ptr<CSurface> GetBackBuffer();
    void UpdateMipmapOption();
    void FlipToGDISurface();
    void EvictManagedTextures();
    HRESULT RestoreSurfaces();
    HRESULT Present(bool vsync);

    CRenderSystemBase* GetBackEnd() { return m_backEnd; }

private:
    CRenderSystem() = default;
    CRenderSystemBase* m_backEnd = nullptr;
};
