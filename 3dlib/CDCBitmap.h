#pragma once

#include "3dlib/CDC.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform
{
class NDibSection;
}

// The canvas of a window: 32-bit pixels (row 0 at the top) that the program writes
// directly and text is drawn into, uploaded on demand into kPieceSize x kPieceSize tiles,
// or into one A8R8G8B8 texture when the canvas keeps its alpha.
class CDCBitmap : public CDC
{
public:
    // The side of the tiles: the device's screen tiles, so that a change in one part of
    // the canvas (a marker moving over a picture) changes only the screen tiles it lies
    // in, and the screen under the rest of the window is left as it was. Drawn to the
    // back buffer, the canvas is split along the screen's tiles.
    static constexpr uint32_t kPieceSize = 64;

    CDCBitmap(uint32_t width, uint32_t height);
    ~CDCBitmap() override;
    CDCBitmap(const CDCBitmap&) = delete;
    CDCBitmap& operator=(const CDCBitmap&) = delete;

    void Create(uint32_t width, uint32_t height);
    void Upload();
    // Opaque copy of the canvas into texture, made when null; the caller owns it.
    void UploadToTexture(CTexture*& texture);
    void AlphaFromLuminance(int8_t scale);

    void Resize(uint32_t width, uint32_t height) override;
    bool GetDC(HDC* out) override;
    void ReleaseDC(HDC) override {}
    void DrawPixels(int32_t x, int32_t y, int32_t width, int32_t height, const uint32_t* pixels,
                    bool keyMagenta) override;
    void DrawPixelsScaled(int32_t x, int32_t y, int32_t srcWidth, int32_t srcHeight, int32_t dstWidth,
                          int32_t dstHeight, const uint32_t* pixels, bool keyMagenta) override;
    void DrawPixelsRect(int32_t x, int32_t y, int32_t srcLeft, int32_t srcTop, int32_t srcRight, int32_t srcBottom,
                        const uint32_t* pixels, int32_t pixelsWidth, int32_t pixelsHeight, bool keyMagenta,
                        bool blend) override;
    void CopyRect(int32_t dstX, int32_t dstY, int32_t srcX, int32_t srcY, int32_t width, int32_t height,
                  const CDCBitmap* source) override;
    void DrawCanvas(int32_t x, int32_t y, int32_t width, int32_t height, const CDCBitmap* source) override;
    void DrawMotionSoftware(int32_t x, int32_t y, const CSprRes* sprite, const CMotion* motion,
                            const uint32_t* palette) override;
    void DrawMotion(int32_t x, int32_t y, int32_t width, int32_t height, const CSprRes* sprite, const CMotion* motion,
                    int32_t offsetX, int32_t offsetY, float scale, const uint32_t* palette) override;
    void DrawTextureMagnified(int32_t x, int32_t y, CTexture* texture, int32_t srcX, int32_t srcY, int32_t srcWidth,
                              int32_t srcHeight, bool mirror, int32_t magX, int32_t magY) override;
    void Fill(const RECT* rect, uint32_t colour) override;
    void BltToBackBuffer(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t argb) override;
    void DrawTexture(int32_t x, int32_t y, int32_t width, int32_t height, CTexture* texture, int32_t srcWidth,
                     int32_t srcHeight, float scaleX, float scaleY, uint32_t argb, bool mirror, int32_t dstX,
                     int32_t dstY, int32_t srcX, int32_t srcY) override;
    void Brighten(int32_t x, int32_t y, int32_t width, int32_t height, int32_t delta) override;
    // The pixels scaled into the rectangle as DrawPixelsScaled does, each multiplied by the
    // colour (0xAARRGGBB) and laid over the canvas at the colour's alpha; magenta pixels
    // are left out.
    void DrawPixelsScaledModulated(int32_t x, int32_t y, int32_t srcWidth, int32_t srcHeight,
                                   int32_t dstWidth, int32_t dstHeight, const uint32_t* pixels,
                                   uint32_t argb);

    // Source s over destination d with s's alpha; the larger alpha stays.
    static uint32_t Blend(uint32_t s, uint32_t d);

    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t* bits = nullptr; // null when the pixels could not be made
    uint8_t dirty = 0;
    std::vector<CTexture*> tiles;
    uint8_t usesAlpha = 0;

private:
    bool Inside(int32_t x, int32_t y) const
    {
        return x >= 0 && y >= 0 && x < static_cast<int32_t>(width) && y < static_cast<int32_t>(height);
    }
    uint32_t& At(int32_t x, int32_t y) { return bits[static_cast<size_t>(y) * width + x]; }
    void DeleteTiles();
    // Calls fn(index, x, y, width, height) for each tile of the canvas in rows from the
    // top: the first column m_firstWidth wide and the first row m_firstHeight high, the
    // others kPieceSize, cut at the canvas's edges.
    template <typename Fn> void ForEachPiece(Fn fn) const
    {
        size_t index = 0;
        for (uint32_t oy = 0; oy < height; oy += oy == 0 ? m_firstHeight : kPieceSize)
            for (uint32_t ox = 0; ox < width; ox += ox == 0 ? m_firstWidth : kPieceSize)
                fn(index++, ox, oy, std::min(ox == 0 ? m_firstWidth : kPieceSize, width - ox),
                   std::min(oy == 0 ? m_firstHeight : kPieceSize, height - oy));
    }

    uint32_t m_firstWidth = kPieceSize, m_firstHeight = kPieceSize;
    std::unique_ptr<platform::NDibSection> m_dib;
    SurfaceDC m_dc;
};

// A new canvas; clear fills it with the transparent key.
CDCBitmap* CreateDCBitmap(int32_t width, int32_t height, bool clear);
