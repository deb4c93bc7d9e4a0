#pragma once

#include "3dlib/CRasterTexture.h"

class CDisplayDeviceDX7;

// A DirectX 7 texture: formats 0, 1, 2 and 4, with mip levels when the trilinear
// option allows them, magenta as the key of R5G6B5 textures.
class CTextureDX7 : public CRasterTexture
{
public:
    // The placeholder: 1 x 1, format 0, no device texture (draws the diffuse colour).
    explicit CTextureDX7(CDisplayDeviceDX7* device);
    CTextureDX7(CDisplayDeviceDX7* device, int32_t width, int32_t height, int32_t format);

    bool CreateWithFormat(int32_t width, int32_t height, int32_t format) override;
    void Update(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels, bool blackTransparent,
                int32_t pitch) override;
    void Fill(const RECT* rect, uint32_t colour) override;
    void UpdateMipmaps(const RECT& rect) override;
    void UpdateSprite(int32_t x, int32_t y, int32_t width, int32_t height, const SpriteImageView& image,
                      const uint32_t* palette) override;
    bool CopyFrom(CTexture* source, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight, int32_t dstX,
                  int32_t dstY, int32_t dstWidth, int32_t dstHeight) override;

    // Copies a rectangle of a device surface into the same rectangle of the texture.
    bool CopyFromSurface(const RECT& rect, const platform::NRasterSurface& source);

private:
    CDisplayDeviceDX7* m_device;
};
