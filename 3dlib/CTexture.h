#pragma once

#include "3dlib/CSurface.h"
#include "3dlib/SpriteImageView.h"

#include <atomic>
#include <cstdint>

namespace platform
{
class NRasterSurface;
}

enum TexturePixelFormat : int32_t
{
    PF_A1R5G5B5 = 0,
    PF_A4R4G4B4 = 1,
    PF_R5G6B5 = 2,
    PF_X1R5G5B5 = 3,
    PF_A8R8G8B8 = 4,
};

// A surface the 3D device can draw with: a power-of-two device texture holding an
// image of imageWidth x imageHeight, in one of the texture pixel formats, with the
// bookkeeping the texture manager and the atlas rely on.
class CTexture : public CSurface
{
public:
    ~CTexture() override = default;

    uint32_t GetWidth() override { return static_cast<uint32_t>(imageWidth); }
    uint32_t GetHeight() override { return static_cast<uint32_t>(imageHeight); }
    bool Create(int32_t width, int32_t height) override { return CreateWithFormat(width, height, pixelFormat); }

    // Queue screen quads on the renderer's overlay list.
    void BltToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb) override;
    void StretchToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void StretchToBackBufferTinted(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb);

    virtual void UpdateMipmaps(const RECT& rect) = 0;
    virtual void UpdateSprite(int32_t x, int32_t y, int32_t width, int32_t height, const SpriteImageView& image,
                              const uint32_t* palette) = 0;
    virtual bool CopyFrom(CTexture* source, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                          int32_t dstX, int32_t dstY, int32_t dstWidth, int32_t dstHeight) = 0;
    virtual bool CreateWithFormat(int32_t width, int32_t height, int32_t format) = 0;

    // The picture the device samples when the texture is bound; null samples white.
    virtual const platform::NRasterSurface* DeviceSurface() const = 0;

    void Pin();
    // Never goes below 0.
    uint32_t Unpin();
    void Touch();
    void SetName(const char* text);
    // The image part: each side halved until it fits the texture.
    void SetImageSize(int32_t width, int32_t height);

    int32_t pixelFormat = -1;
    uint8_t fullSize = 1;
    uint8_t blackTransparent = 0;
    // The texture manager's one-texel stand-in for a name that could not be loaded.
    uint8_t standIn = 0;
    uint32_t textureWidth = 1;
    uint32_t textureHeight = 1;
    int32_t imageWidth = 1;
    int32_t imageHeight = 1;
    // Pinned and used by the model-loading thread while the main thread purges.
    std::atomic<uint32_t> pinCount{0};
    std::atomic<uint32_t> lastUseTime{0};
    char name[256] = {};

protected:
    void QueueQuad(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb, float u1, float v1);
};
