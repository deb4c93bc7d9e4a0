#pragma once

#include "3dlib/CRenderSystemBase.h"

#include <memory>

class CDisplayDeviceDX9;

// The DirectX 9 back-end.
class CRenderSystemDX9 : public CRenderSystemBase
{
public:
    CRenderSystemDX9();
    ~CRenderSystemDX9() override;

    int GetType() override { return 2; }
    HRESULT Init(HWND window) override;
    HRESULT Shutdown() override;
    bool IsFullScreen() override;
    int GetWidth() override;
    int GetHeight() override;
    CRenderer* CreateRenderer() override;
    void DestroyRenderer(CRenderer* renderer) override;
    CSurface* CreateSurface(int width, int height) override;
    CTexture* CreateTexture(int width, int height, int pixelFormat, int flagA, int flagB) override;
    CSurface* CreateWallpaper(int width, int height) override;
    CTexture* GetNullTexture() override;
    std::shared_ptr<CSurface> GetBackBuffer() override;
    void UpdateMipmapOption() override;
    void FlipToGDISurface() override {}
    void EvictManagedTextures() override {}
    HRESULT RestoreSurfaces() override;
    HRESULT Present(bool vsync) override;

    CDisplayDeviceDX9* Device() { return m_device; }

private:
    CDisplayDeviceDX9* m_device;
    CTexture* m_nullTexture = nullptr;
    std::shared_ptr<CSurface> m_backBuffer;
};
