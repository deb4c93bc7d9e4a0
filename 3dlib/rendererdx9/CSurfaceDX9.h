#pragma once

#include "3dlib/CRasterSurface.h"

class CDisplayDeviceDX9;

// An off-screen picture in the back buffer's format, or a wrapper around the back buffer.
class CSurfaceDX9 : public CRasterSurface
{
public:
    CSurfaceDX9(CDisplayDeviceDX9* device, int32_t width, int32_t height);
    CSurfaceDX9(CDisplayDeviceDX9* device, platform::NRasterSurface* existing);

    bool Create(int32_t width, int32_t height) override;
    void Update(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels, bool flag,
                int32_t pitch) override;
    void Fill(const RECT* rect, uint32_t colour) override;
    void BltToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb) override;
    void StretchToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height) override;

private:
    CDisplayDeviceDX9* m_device;
};

// Converts 0xAARRGGBB rows into a locked rectangle of a 16- or 32-bit format, turning
// magenta (low 24 bits 0xFF00FF) into 0. Other formats are left as they are.
void WriteArgbRows(platform::NPixelFormat format, uint8_t* bits, int32_t pitch, const uint32_t* pixels,
                   int32_t width, int32_t height, int32_t stride);
