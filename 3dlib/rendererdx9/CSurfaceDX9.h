#pragma once

#include "3dlib/CSurface.h"
#include "platform/gfx/NRasterSurface.h"

#include <memory>

class CDisplayDeviceDX9;

// An off-screen picture in the back buffer's format, or a wrapper around the back buffer.
class CSurfaceDX9 : public CSurface
{
public:
    CSurfaceDX9(CDisplayDeviceDX9* device, int32_t width, int32_t height);
    CSurfaceDX9(CDisplayDeviceDX9* device, platform::NRasterSurface* existing);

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

private:
    CDisplayDeviceDX9* m_device;
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::unique_ptr<platform::NRasterSurface> m_owned;
    platform::NRasterSurface* m_surface = nullptr;
    SurfaceDC m_dc;
};

// Converts 0xAARRGGBB rows into a locked rectangle of a 16- or 32-bit format, turning
// magenta (low 24 bits 0xFF00FF) into 0. Other formats are left as they are.
void WriteArgbRows(platform::NPixelFormat format, uint8_t* bits, int32_t pitch, const uint32_t* pixels,
                   int32_t width, int32_t height, int32_t stride);
