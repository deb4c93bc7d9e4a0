#pragma once

#include "3dlib/RenderTypes.h"

#include <cstdint>

class CDCBitmap;
class CMotion;
class CSprRes;
class CTexture;

// A drawing target that text and software drawing go to before it is shown: a window's
// canvas or the back buffer. Colours are 0xAARRGGBB unless said otherwise.
class CDC
{
public:
    virtual ~CDC() = default;
    virtual void Resize(uint32_t width, uint32_t height) = 0;
    // Hands out the pixels for text drawing; true when out holds them.
    virtual bool GetDC(HDC* out) = 0;
    virtual void ReleaseDC(HDC dc) = 0;
    virtual void DrawPixels(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels,
                            bool keyMagenta) = 0;
    virtual void DrawPixelsScaled(int32_t x, int32_t y, int32_t srcWidth, int32_t srcHeight, int32_t dstWidth,
                                  int32_t dstHeight, const uint32_t* pixels, bool keyMagenta) = 0;
    virtual void DrawPixelsRect(int32_t x, int32_t y, int32_t srcLeft, int32_t srcTop, int32_t srcRight,
                                int32_t srcBottom, const uint32_t* pixels, int32_t pixelsWidth, int32_t pixelsHeight,
                                bool keyMagenta, bool blend) = 0;
    virtual void CopyRect(int32_t dstX, int32_t dstY, int32_t srcX, int32_t srcY, int32_t width, int32_t height,
                          const CDCBitmap* source) = 0;
    virtual void DrawCanvas(int32_t x, int32_t y, int32_t width, int32_t height, const CDCBitmap* source) = 0;
    // The palette images of a motion's clips centred on (x, y), at their own size, opaque.
    // palette null: the sprite's own.
    virtual void DrawMotionSoftware(int32_t x, int32_t y, const CSprRes* sprite, const CMotion* motion,
                                    const uint32_t* palette) = 0;
    virtual void DrawTextureMagnified(int32_t x, int32_t y, CTexture* texture, int32_t srcX, int32_t srcY,
                                      int32_t srcWidth, int32_t srcHeight, bool mirror, int32_t magX,
                                      int32_t magY) = 0;
    // colour is 0xAABBGGRR.
    virtual void Fill(const RECT* rect, uint32_t colour) = 0;
    virtual void BltToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb) = 0;
    virtual void DrawTexture(int32_t x, int32_t y, int32_t width, int32_t height, CTexture* texture,
                             int32_t srcWidth, int32_t srcHeight, float scaleX, float scaleY, uint32_t argb,
                             bool mirror, int32_t dstX, int32_t dstY, int32_t srcX, int32_t srcY) = 0;
    // A motion's clips, zoomed, tinted and mirrored as each clip says, into the viewport
    // (x, y, width, height) with the motion's origin at (offsetX, offsetY) in it; palette
    // images come through the renderer's atlas. palette null: the sprite's own.
    virtual void DrawMotion(int32_t x, int32_t y, int32_t width, int32_t height, const CSprRes* sprite,
                            const CMotion* motion, int32_t offsetX, int32_t offsetY, float scale,
                            const uint32_t* palette) = 0;
    virtual void Brighten(int32_t x, int32_t y, int32_t width, int32_t height, int32_t delta) = 0;

    // The transparent key of canvases: opaque magenta.
    static constexpr uint32_t kKey = 0xFFFF00FF;
};
