#pragma once

#include "3dlib/CRasterSurface.h"

class CDisplayDeviceDX7;

// An off-screen picture in the display's format with magenta as its source key, or a
// wrapper around the device's render target.
class CSurfaceDX7 : public CRasterSurface
{
public:
    CSurfaceDX7(CDisplayDeviceDX7* device, int32_t width, int32_t height);
    CSurfaceDX7(CDisplayDeviceDX7* device, platform::NRasterSurface* existing);

    bool Create(int32_t width, int32_t height) override;
    void Update(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels, bool flag,
                int32_t pitch) override;
    void Fill(const RECT* rect, uint32_t colour) override;
    void BltToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb) override;
    void StretchToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height) override;

protected:
    CDisplayDeviceDX7* m_device;
};
