#pragma once

#include "3dlib/CSurface.h"
#include "platform/gfx/NRasterSurface.h"

#include <memory>

class CDisplayDeviceDX7;

// An off-screen picture in the display's format with magenta as its source key, or a
// wrapper around the device's render target.
class CSurfaceDX7 : public CSurface
{
public:
    CSurfaceDX7(CDisplayDeviceDX7* device, int32_t width, int32_t height);
    CSurfaceDX7(CDisplayDeviceDX7* device, platform::NRasterSurface* existing);

    uint32_t GetWidth() override { return static_cast<uint32_t>(m_width); }
    uint32_t GetHeight() override { return static_cast<uint32_t>(m_height); }
    bool Create(int32_t width, int32_t height) override;
    SSurfaceLockInfo Lock() override;
    void Unlock() override;
    bool GetDC(HDC* dc) override;
    void ReleaseDC(HDC dc) override;
    void Update(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels, bool flag,
                int32_t pitch) override;
    void Fill(const RECT* rect, uint32_t colour) override;
    void BltToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb) override;
    void StretchToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height) override;

    platform::NRasterSurface* Raster() { return m_surface; }

protected:
    CDisplayDeviceDX7* m_device;
    std::unique_ptr<platform::NRasterSurface> m_owned;
    platform::NRasterSurface* m_surface = nullptr;
    int32_t m_width = 0;
    int32_t m_height = 0;
    SurfaceDC m_dc;
};
