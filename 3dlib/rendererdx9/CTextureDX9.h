#pragma once

#include "3dlib/CRasterTexture.h"

#include <memory>

class CDisplayDeviceDX9;

// A DirectX 9 texture in any of the five formats. Staged textures are uploaded through
// a system-memory copy; the others are written directly and rebuild their mip levels
// after every change.
class CTextureDX9 : public CRasterTexture
{
public:
    explicit CTextureDX9(CDisplayDeviceDX9* device);
    CTextureDX9(CDisplayDeviceDX9* device, int32_t width, int32_t height, int32_t format, bool mipmapped,
                bool staged);
    // Takes over an existing device texture (a render target).
    CTextureDX9(CDisplayDeviceDX9* device, std::unique_ptr<platform::NRasterSurface> existing, bool renderTarget);

    bool CreateWithFormat(int32_t width, int32_t height, int32_t format) override;
    void Update(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels, bool blackTransparent,
                int32_t pitch) override;
    void Fill(const RECT* rect, uint32_t colour) override;
    void UpdateMipmaps(const RECT& rect) override;
    void UpdateSprite(int32_t x, int32_t y, int32_t width, int32_t height, const SpriteImageView& image,
                      const uint32_t* palette) override;
    bool CopyFrom(CTexture* source, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight, int32_t dstX,
                  int32_t dstY, int32_t dstWidth, int32_t dstHeight) override;

    void ClearSurface(int32_t level, uint32_t colour);
    void RegenerateMipmaps();
    platform::NRasterSurface* Raster() { return m_surface.get(); }

    uint8_t isRenderTarget = 0;
    uint8_t autoGenMipmaps = 0;
    uint8_t mipmapped = 0;
    uint8_t staged = 0;

protected:
    // Direct writes rebuild the mip levels.
    void PixelsWritten() override { RegenerateMipmaps(); }

private:
    CDisplayDeviceDX9* m_device;
};
