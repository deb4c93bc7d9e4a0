#pragma once

#include "3dlib/RenderTypes.h"

#include <memory>

class CRenderer;
class CSurface;
class CTexture;

// What every render back-end implements; CRenderSystem holds one and forwards to it.
class CRenderSystemBase
{
public:
    virtual ~CRenderSystemBase() = default;
    virtual int GetType() = 0;
    virtual HRESULT Init(HWND window) = 0;
    virtual HRESULT Shutdown() = 0;
    virtual bool IsFullScreen() = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    virtual CRenderer* CreateRenderer() = 0;
    virtual void DestroyRenderer(CRenderer* renderer) = 0;
    virtual CSurface* CreateSurface(int width, int height) = 0;
    virtual CTexture* CreateTexture(int width, int height, int pixelFormat, int flagA, int flagB) = 0;
    virtual CSurface* CreateWallpaper(int width, int height) = 0;
    virtual CTexture* GetNullTexture() = 0;
    virtual std::shared_ptr<CSurface> GetBackBuffer() = 0;
    virtual void UpdateMipmapOption() = 0;
    virtual void FlipToGDISurface() = 0;
    virtual void EvictManagedTextures() = 0;
    virtual HRESULT RestoreSurfaces() = 0;
    virtual HRESULT Present(bool vsync) = 0;
};
