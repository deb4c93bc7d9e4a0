#pragma once

#include "3dlib/CRenderSystemBase.h"

#include <memory>

class CDisplayDeviceDX7;

// The DirectX 7 back-end.
class CRenderSystemDX7 : public CRenderSystemBase
{
public:
    CRenderSystemDX7();
    ~CRenderSystemDX7() override;

    int GetType() override { return 1; }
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
    void FlipToGDISurface() override;
    void EvictManagedTextures() override {}
    HRESULT RestoreSurfaces() override;
    HRESULT Present(bool vsync) override;

    CDisplayDeviceDX7* Device() { return m_device; }

private:
    CDisplayDeviceDX7* m_device;
    CTexture* m_nullTexture = nullptr;
    std::shared_ptr<CSurface> m_backBuffer;
};
