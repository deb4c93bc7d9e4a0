#pragma once

#include "3dlib/CTexture.h"
#include "platform/gfx/NRasterSurface.h"

#include <algorithm>
#include <memory>

// What the textures of both back-ends share: the device picture they own, whole-surface
// locks and device contexts over its pixels, the texture size the device allows and
// copies between textures. A back-end that keeps its mip levels in step with every
// write hears of the writes through PixelsWritten.
class CRasterTexture : public CTexture
{
public:
    SSurfaceLockInfo Lock() override;
    void Unlock() override;
    bool GetDC(HDC* dc) override;
    void ReleaseDC(HDC dc) override;
    const platform::NRasterSurface* DeviceSurface() const override { return m_surface.get(); }

protected:
    // After an unlock or a device context release that ended a write.
    virtual void PixelsWritten() {}

    // The texture's sides: the asked size (at least 1 x 1) made to fit the device.
    template <typename Device> void FitTextureSize(const Device* device, int32_t width, int32_t height);
    // Copies a rectangle of source's device picture into a rectangle of this one.
    // False when either picture is missing or the blit is refused.
    bool BltFrom(CTexture* source, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                 int32_t dstX, int32_t dstY, int32_t dstWidth, int32_t dstHeight, uint32_t flags);
    // The device format of a texture pixel format code and back; Unknown and -1 for
    // anything else.
    static platform::NPixelFormat PixelFormatOf(int32_t code);
    static int32_t FormatCode(platform::NPixelFormat format);
    // How many pixels a picture of `needed` pixels steps over per texel to fit in `side`.
    static int32_t SampleStep(int64_t side, int64_t needed);

    std::unique_ptr<platform::NRasterSurface> m_surface;
    SurfaceDC m_dc;
};

template <typename Device>
void CRasterTexture::FitTextureSize(const Device* device, int32_t width, int32_t height)
{
    uint32_t w = static_cast<uint32_t>(std::max(width, 1)), h = static_cast<uint32_t>(std::max(height, 1));
    if (device)
        device->AdjustTextureSize(w, h);
    textureWidth = w;
    textureHeight = h;
}
