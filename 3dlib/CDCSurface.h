#pragma once

#include "3dlib/CDC.h"
#include "3dlib/CSurface.h"

#include <memory>

// A drawing target over a device surface (the back buffer): text and pixel updates go
// straight to the surface; the software drawing operations do nothing.
class CDCSurface : public CDC
{
public:
    explicit CDCSurface(std::shared_ptr<CSurface> surface) : m_surface(std::move(surface)) {}

    void Resize(uint32_t width, uint32_t height) override;
    bool GetDC(HDC* out) override;
    void ReleaseDC(HDC dc) override;
    void DrawPixels(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels,
                    bool keyMagenta) override;
    void DrawPixelsScaled(int32_t x, int32_t y, int32_t srcWidth, int32_t srcHeight, int32_t, int32_t,
                          const uint32_t* pixels, bool keyMagenta) override;
    void DrawPixelsRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const uint32_t*, int32_t, int32_t, bool,
                        bool) override
    {
    }
    void CopyRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, const CDCBitmap*) override {}
    void DrawCanvas(int32_t, int32_t, int32_t, int32_t, const CDCBitmap*) override {}
    void DrawMotionSoftware(int32_t, int32_t, const CSprRes*, const CMotion*, const uint32_t*) override {}
    void DrawMotion(int32_t, int32_t, int32_t, int32_t, const CSprRes*, const CMotion*, int32_t, int32_t, float,
                    const uint32_t*) override
    {
    }
    void DrawTextureMagnified(int32_t, int32_t, CTexture*, int32_t, int32_t, int32_t, int32_t, bool, int32_t,
                              int32_t) override
    {
    }
    void Fill(const RECT* rect, uint32_t colour) override;
    void BltToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb) override;
    void DrawTexture(int32_t, int32_t, int32_t, int32_t, CTexture*, int32_t, int32_t, float, float, uint32_t, bool,
                     int32_t, int32_t, int32_t, int32_t) override
    {
    }
    void Brighten(int32_t, int32_t, int32_t, int32_t, int32_t) override {}

private:
    std::shared_ptr<CSurface> m_surface;
};
