#include "3dlib/CDCBitmap.h"

#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "3dlib/CTextureAtlas.h"
#include "3dlib/RenderGlobals.h"
#include "3dlib/renderer/CRenderer.h"
#include "platform/font/NDibSection.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

CDCBitmap::CDCBitmap(uint32_t w, uint32_t h)
{
    Create(w, h);
}

CDCBitmap::~CDCBitmap()
{
    DeleteTiles();
}

void CDCBitmap::DeleteTiles()
{
    for (CTexture* t : tiles)
        delete t;
    tiles.clear();
}

void CDCBitmap::Create(uint32_t w, uint32_t h)
{
    DeleteTiles();
    width = w;
    height = h;
    dirty = 1;
    m_dib = platform::NDibSection::Create(static_cast<int32_t>(std::min<uint32_t>(w, 0x7FFFFFFF)),
                                          static_cast<int32_t>(std::min<uint32_t>(h, 0x7FFFFFFF)));
    bits = m_dib ? m_dib->Bits() : nullptr;
    if (!bits)
        width = height = 0; // nothing to draw on: every operation sees an empty canvas
}

void CDCBitmap::Resize(uint32_t w, uint32_t h)
{
    if (width < w || height < h)
        Create(w, h);
}

bool CDCBitmap::GetDC(HDC* out)
{
    if (!out || !bits)
        return false;
    dirty = 1;
    m_dc = SurfaceDC{reinterpret_cast<uint8_t*>(bits), static_cast<int32_t>(width * 4), static_cast<int32_t>(width),
                     static_cast<int32_t>(height), 32};
    *out = &m_dc;
    return true;
}

uint32_t CDCBitmap::Blend(uint32_t s, uint32_t d)
{
    const uint32_t a = s >> 24;
    // The ends of the scale give one of the two as it is (the sums below come out so).
    if (a == 255)
        return s;
    if (a == 0)
        return d;
    uint32_t out = std::max(a, d >> 24) << 24;
    for (int shift : {16, 8, 0})
    {
        const uint32_t sc = (s >> shift) & 0xFF;
        const uint32_t dc = (d >> shift) & 0xFF;
        out |= (sc * a / 255 + dc * (255 - a) / 255) << shift;
    }
    return out;
}

void CDCBitmap::DrawPixels(int32_t x, int32_t y, int32_t w, int32_t h, const uint32_t* pixels, bool keyMagenta)
{
    if (!bits || !pixels || w <= 0 || h <= 0)
        return;
    dirty = 1;
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i)
        {
            const uint32_t p = pixels[static_cast<size_t>(j) * w + i];
            if (Inside(x + i, y + j) && !(keyMagenta && p == kKey))
                At(x + i, y + j) = p;
        }
}

namespace
{

// Nearest neighbour, one axis: the source index of each of the dst destination pixels for
// a scale factor of dst / src. Enlarging, source pixel k (counted from 1) fills the
// destination from trunc((k - 1) x factor) up to, not including, trunc(k x factor); a
// last pixel the products leave out by rounding takes the last source pixel. Shrinking,
// a destination pixel shows the first source pixel that falls on it.
std::vector<int32_t> ScaledIndices(int32_t src, int32_t dst)
{
    const float factor = static_cast<float>(dst) / static_cast<float>(src);
    std::vector<int32_t> indices(static_cast<size_t>(dst), src - 1);
    if (factor >= 1.0f)
    {
        for (int32_t k = 1; k <= src; ++k)
        {
            const int32_t from = static_cast<int32_t>(static_cast<float>(k - 1) * factor);
            const int32_t to = std::min(dst, static_cast<int32_t>(static_cast<float>(k) * factor));
            for (int32_t i = std::max(from, 0); i < to; ++i)
                indices[static_cast<size_t>(i)] = k - 1;
        }
        return indices;
    }
    for (int32_t i = 0; i < dst; ++i)
        indices[static_cast<size_t>(i)] = std::min(src - 1, static_cast<int32_t>(static_cast<float>(i) / factor));
    return indices;
}

// Calls visit(i, j, source index) for every destination pixel of the rectangle.
template <typename Visit>
void ForEachScaledPixel(int32_t srcWidth, int32_t srcHeight, int32_t dstWidth, int32_t dstHeight, Visit visit)
{
    const std::vector<int32_t> columns = ScaledIndices(srcWidth, dstWidth);
    const std::vector<int32_t> rows = ScaledIndices(srcHeight, dstHeight);
    for (int32_t j = 0; j < dstHeight; ++j)
    {
        const size_t rowStart = static_cast<size_t>(rows[static_cast<size_t>(j)]) * static_cast<size_t>(srcWidth);
        for (int32_t i = 0; i < dstWidth; ++i)
            visit(i, j, rowStart + static_cast<size_t>(columns[static_cast<size_t>(i)]));
    }
}

} // namespace

void CDCBitmap::DrawPixelsScaled(int32_t x, int32_t y, int32_t srcWidth, int32_t srcHeight, int32_t dstWidth,
                                 int32_t dstHeight, const uint32_t* pixels, bool)
{
    if (!bits || !pixels || srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0)
        return;
    dirty = 1;
    ForEachScaledPixel(srcWidth, srcHeight, dstWidth, dstHeight,
                       [&](int32_t i, int32_t j, size_t source)
                       {
                           if (Inside(x + i, y + j))
                               At(x + i, y + j) = pixels[source];
                       });
}

void CDCBitmap::DrawPixelsScaledModulated(int32_t x, int32_t y, int32_t srcWidth, int32_t srcHeight,
                                          int32_t dstWidth, int32_t dstHeight, const uint32_t* pixels,
                                          uint32_t argb)
{
    if (!bits || !pixels || srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0 ||
        (argb >> 24) == 0)
        return;
    dirty = 1;
    const uint32_t a = argb >> 24;
    const uint32_t factor[3] = {argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF};
    ForEachScaledPixel(srcWidth, srcHeight, dstWidth, dstHeight,
                       [&](int32_t i, int32_t j, size_t source)
                       {
                           const uint32_t s = pixels[source];
                           if ((s & 0xFFFFFF) == 0xFF00FF || !Inside(x + i, y + j))
                               return;
                           uint32_t& d = At(x + i, y + j);
                           uint32_t out = 0xFF000000;
                           for (int c = 0, shift = 16; c < 3; ++c, shift -= 8)
                           {
                               const uint32_t src = (s >> shift & 0xFF) * factor[c] / 255;
                               const uint32_t dst = d >> shift & 0xFF;
                               out |= ((src * a + dst * (255 - a)) / 255) << shift;
                           }
                           d = out;
                       });
}

void CDCBitmap::DrawPixelsRect(int32_t x, int32_t y, int32_t srcLeft, int32_t srcTop, int32_t srcRight,
                               int32_t srcBottom, const uint32_t* pixels, int32_t pixelsWidth, int32_t pixelsHeight,
                               bool keyMagenta, bool blend)
{
    if (!bits || !pixels || pixelsWidth <= 0 || pixelsHeight <= 0)
        return;
    dirty = 1;
    // The source rectangle cut to the pixels given and to what lands on the canvas, in
    // 64 bits: the offsets come from callers and may lie far outside either.
    const int64_t shiftX = static_cast<int64_t>(x) - srcLeft, shiftY = static_cast<int64_t>(y) - srcTop;
    const int64_t left = std::max<int64_t>({srcLeft, 0, -shiftX});
    const int64_t top = std::max<int64_t>({srcTop, 0, -shiftY});
    const int64_t right = std::min<int64_t>({srcRight, pixelsWidth, static_cast<int64_t>(width) - shiftX});
    const int64_t bottom = std::min<int64_t>({srcBottom, pixelsHeight, static_cast<int64_t>(height) - shiftY});
    if (left >= right)
        return;
    for (int64_t sy = top; sy < bottom; ++sy)
    {
        const uint32_t* from = pixels + static_cast<size_t>(sy) * static_cast<size_t>(pixelsWidth) + left;
        uint32_t* to = bits + static_cast<size_t>(sy + shiftY) * width + static_cast<size_t>(left + shiftX);
        const int64_t count = right - left;
        // One loop per kind, each plain enough to run several pixels at a time.
        if (blend)
            for (int64_t i = 0; i < count; ++i)
            {
                const uint32_t p = from[i];
                if (!(keyMagenta && p == kKey))
                    to[i] = Blend(p, to[i]);
            }
        else if (keyMagenta)
            for (int64_t i = 0; i < count; ++i)
                to[i] = from[i] == kKey ? to[i] : from[i];
        else
            std::copy(from, from + count, to);
    }
}

void CDCBitmap::CopyRect(int32_t dstX, int32_t dstY, int32_t srcX, int32_t srcY, int32_t w, int32_t h,
                         const CDCBitmap* source)
{
    if (!bits || !source || !source->bits)
        return;
    dirty = 1;
    // Both rectangles are clipped to their canvases.
    for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i)
        {
            const int32_t sx = srcX + i;
            const int32_t sy = srcY + j;
            if (!source->Inside(sx, sy) || !Inside(dstX + i, dstY + j))
                continue;
            At(dstX + i, dstY + j) = source->bits[static_cast<size_t>(sy) * source->width + sx];
        }
}

void CDCBitmap::DrawCanvas(int32_t x, int32_t y, int32_t, int32_t h, const CDCBitmap* source)
{
    if (!bits || !source || !source->bits)
        return;
    dirty = 1;
    // The source's rows and columns that land on the canvas.
    const int64_t rows = std::min<int64_t>({h, source->height, static_cast<int64_t>(height) - y});
    const int64_t first = std::max<int64_t>(0, -static_cast<int64_t>(x));
    const int64_t last = std::min<int64_t>(source->width, static_cast<int64_t>(width) - x);
    for (int64_t j = std::max<int64_t>(0, -static_cast<int64_t>(y)); j < rows; ++j)
    {
        const uint32_t* from = source->bits + static_cast<size_t>(j) * source->width + first;
        uint32_t* to = bits + static_cast<size_t>(j + y) * width + static_cast<size_t>(first + x);
        const int64_t count = last - first;
        if (source->usesAlpha)
            for (int64_t i = 0; i < count; ++i)
                to[i] = Blend(from[i], to[i]);
        else
            for (int64_t i = 0; i < count; ++i)
                to[i] = from[i] == kKey ? to[i] : from[i] | 0xFF000000;
    }
}

void CDCBitmap::DrawTextureMagnified(int32_t x, int32_t y, CTexture* texture, int32_t srcX, int32_t srcY,
                                     int32_t srcWidth, int32_t srcHeight, bool mirror, int32_t magX, int32_t magY)
{
    if (!bits || !texture || magX <= 0 || magY <= 0)
        return;
    const SSurfaceLockInfo lock = texture->Lock();
    if (!lock.locked)
        return;
    dirty = 1;
    const int32_t format = texture->pixelFormat;
    for (int32_t j = 0; j < srcHeight; ++j)
        for (int32_t i = 0; i < srcWidth; ++i)
        {
            const int32_t tx = srcX + (mirror ? srcWidth - 1 - i : i);
            const int32_t ty = srcY + j;
            if (tx < 0 || ty < 0 || static_cast<uint32_t>(tx) >= lock.width || static_cast<uint32_t>(ty) >= lock.height ||
                lock.bitsPerPixel != 16)
                continue;
            uint16_t t;
            std::memcpy(&t, lock.bits + static_cast<ptrdiff_t>(ty) * lock.pitch + tx * 2, 2);
            for (int32_t bj = 0; bj < magY; ++bj)
                for (int32_t bi = 0; bi < magX; ++bi)
                {
                    const int32_t dx = x + i * magX + bi;
                    const int32_t dy = y + j * magY + bj;
                    if (!Inside(dx, dy))
                        continue;
                    if (format == PF_A4R4G4B4)
                    {
                        if ((t >> 12) == 0)
                            continue;
                        const float a = static_cast<float>(t >> 12) / 15.0f;
                        const uint32_t d = At(dx, dy);
                        uint32_t out = 0xFF000000;
                        const int shifts[3] = {16, 8, 0};
                        const uint32_t tc[3] = {(t >> 8 & 0xFu) << 4, (t >> 4 & 0xFu) << 4, (t & 0xFu) << 4};
                        for (int c = 0; c < 3; ++c)
                            out |= static_cast<uint32_t>(static_cast<float>((d >> shifts[c]) & 0xFF) * (1.0f - a) +
                                                         static_cast<float>(tc[c]) * a)
                                   << shifts[c];
                        At(dx, dy) = out;
                    }
                    else if (format == PF_A1R5G5B5)
                    {
                        if (!(t & 0x8000))
                            continue;
                        At(dx, dy) = 0xFF000000 | ((t >> 10) & 0x1F) << 19 | ((t >> 5) & 0x1F) << 11 | (t & 0x1F) << 3;
                    }
                }
        }
    texture->Unlock();
}

namespace
{

uint32_t OpaqueFromA1R5G5B5(uint32_t texel)
{
    return 0xFF000000 | ((texel >> 10) & 0x1F) << 19 | ((texel >> 5) & 0x1F) << 11 | (texel & 0x1F) << 3;
}

// The palette a motion draws with: the caller's, else the sheet's own; null when the
// sheets are out of reach (nothing is drawn then).
const uint32_t* MotionPalette(const CSprRes& sprite, const uint32_t* palette)
{
    if (!g_motionDrawHooks.forEachLayer || !g_motionDrawHooks.palette)
        return nullptr;
    return palette ? palette : g_motionDrawHooks.palette(sprite);
}

} // namespace

void CDCBitmap::DrawMotionSoftware(int32_t x, int32_t y, const CSprRes* sprite, const CMotion* motion,
                                   const uint32_t* palette)
{
    if (!bits || !sprite || !motion)
        return;
    palette = MotionPalette(*sprite, palette);
    if (!palette)
        return;
    g_motionDrawHooks.forEachLayer(*sprite, *motion, [&](const MotionLayer& layer) {
        // Only palette images carry run-length data; true-colour clips are left out.
        if (!layer.paletteImage)
            return;
        dirty = 1;
        const int32_t width = layer.view.width;
        const int32_t left = x - width / 2;
        const int32_t top = y - layer.view.height / 2;
        const bool mirror = (layer.flags & 1) != 0;
        ForEachSpriteTexel(layer.view, [&](int32_t i, int32_t j, uint8_t index) {
            const int32_t dx = left + (mirror ? width - 1 - i : i);
            if (index != 0 && Inside(dx, top + j))
                At(dx, top + j) = OpaqueFromA1R5G5B5(palette[index]);
        });
    });
}

void CDCBitmap::DrawMotion(int32_t x, int32_t y, int32_t w, int32_t h, const CSprRes* sprite, const CMotion* motion,
                           int32_t offsetX, int32_t offsetY, float scale, const uint32_t* palette)
{
    if (!bits || !sprite || !motion)
        return;
    palette = MotionPalette(*sprite, palette);
    if (!palette)
        return;
    g_motionDrawHooks.forEachLayer(*sprite, *motion, [&](const MotionLayer& layer) {
        // Images stored at half size are drawn at twice their stored size; the clip's
        // position counts full-size pixels, so it takes the zoom alone.
        const float zoomX = layer.xZoom * scale;
        const float zoomY = layer.yZoom * scale;
        const float sizeX = zoomX * static_cast<float>(layer.halvedWidth ? 2 : 1);
        const float sizeY = zoomY * static_cast<float>(layer.halvedHeight ? 2 : 1);
        CTexture* texture = nullptr;
        int32_t srcX = 0;
        int32_t srcY = 0;
        if (layer.paletteImage)
        {
            if (!g_renderer)
                return;
            CTextureAtlas& atlas = g_renderer->textureAtlas;
            AtlasCell cell;
            texture = atlas.FindSprite(layer.image, palette, &cell);
            if (!texture)
                texture = atlas.AddSprite(layer.image, layer.view, palette, &cell);
            // The cell's own texel position: pages may be wider or taller than 256.
            srcX = cell.x;
            srcY = cell.y;
        }
        else
            texture = layer.texture;
        if (!texture)
            return;
        const uint32_t argb = static_cast<uint32_t>(layer.color[3]) << 24 |
                              static_cast<uint32_t>(layer.color[0]) << 16 |
                              static_cast<uint32_t>(layer.color[1]) << 8 | layer.color[2];
        DrawTexture(x, y, w, h, texture, layer.view.width, layer.view.height, sizeX, sizeY, argb,
                    (layer.flags & 1) != 0,
                    static_cast<int32_t>(static_cast<float>(layer.x) * zoomX + static_cast<float>(offsetX)),
                    static_cast<int32_t>(static_cast<float>(layer.y) * zoomY + static_cast<float>(offsetY)), srcX,
                    srcY);
    });
}

void CDCBitmap::Fill(const RECT* rect, uint32_t colour)
{
    if (!bits)
        return;
    dirty = 1;
    const uint32_t argb = (colour & 0xFF00FF00) | (colour & 0xFF) << 16 | (colour >> 16 & 0xFF);
    const int32_t left = rect ? std::max(0, rect->left) : 0;
    const int32_t top = rect ? std::max(0, rect->top) : 0;
    const int32_t right = rect ? std::min<int32_t>(static_cast<int32_t>(width), rect->right) : width;
    const int32_t bottom = rect ? std::min<int32_t>(static_cast<int32_t>(height), rect->bottom) : height;
    // Through locals: a store through bits could otherwise change the canvas's own size.
    uint32_t* const pixels = bits;
    const size_t stride = width;
    for (int32_t y = top; left < right && y < bottom; ++y)
        std::fill(pixels + static_cast<size_t>(y) * stride + left, pixels + static_cast<size_t>(y) * stride + right,
                  argb);
}

void CDCBitmap::Upload()
{
    if (!dirty || !bits)
        return;
    if (usesAlpha)
    {
        if (tiles.empty())
            if (CTexture* t = CreateRawTexture(width, height, PF_A8R8G8B8, false, false))
                tiles.push_back(t);
        for (CTexture* t : tiles)
            t->Update(0, 0, width, height, bits, false, width);
    }
    else
    {
        uint32_t* const pixels = bits;
        const size_t count = static_cast<size_t>(width) * height;
        for (size_t i = 0; i < count; ++i)
            pixels[i] |= 0xFF000000;
        // Every tile is made at the full size, so that a new split of the canvas (the
        // window moved) reuses them.
        ForEachPiece([this](size_t tile, uint32_t ox, uint32_t oy, uint32_t w, uint32_t h) {
            if (tile == tiles.size())
                if (CTexture* t = CreateRawTexture(kPieceSize, kPieceSize, PF_A1R5G5B5, false, false))
                    tiles.push_back(t);
            if (tile < tiles.size())
                tiles[tile]->Update(0, 0, static_cast<int32_t>(w), static_cast<int32_t>(h),
                                    bits + static_cast<size_t>(oy) * width + ox, false, static_cast<int32_t>(width));
        });
    }
    dirty = 0;
}

void CDCBitmap::BltToBackBuffer(int32_t x, int32_t y, int32_t, int32_t, uint32_t argb)
{
    if (!usesAlpha)
    {
        // The split follows the screen's tiles wherever the window stands: a change in
        // one tile of the canvas changes one tile of the screen.
        const auto first = [](int32_t at) {
            int32_t past = at % static_cast<int32_t>(kPieceSize);
            if (past < 0)
                past += static_cast<int32_t>(kPieceSize);
            return kPieceSize - static_cast<uint32_t>(past);
        };
        if (first(x) != m_firstWidth || first(y) != m_firstHeight)
        {
            m_firstWidth = first(x);
            m_firstHeight = first(y);
            dirty = 1;
        }
    }
    Upload();
    if (usesAlpha)
    {
        if (!tiles.empty())
            tiles.front()->BltToBackBuffer(x, y, width, height, argb);
        return;
    }
    ForEachPiece([&](size_t tile, uint32_t ox, uint32_t oy, uint32_t w, uint32_t h) {
        if (tile < tiles.size())
            tiles[tile]->BltToBackBuffer(x + static_cast<int32_t>(ox), y + static_cast<int32_t>(oy),
                                         static_cast<int32_t>(w), static_cast<int32_t>(h), argb);
    });
}

void CDCBitmap::UploadToTexture(CTexture*& texture)
{
    if (!bits)
        return;
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i)
        bits[i] |= 0xFF000000;
    if (texture)
        texture->Update(0, 0, width, height, bits, false, 0);
    else
        texture = CTexMgr::CreateTexture(width, height, bits, false, false, true, false, false);
}

void CDCBitmap::AlphaFromLuminance(int8_t scale)
{
    // The scale is a byte: the 255 callers pass makes the alpha the average brightness.
    const float divisor = static_cast<float>(static_cast<uint8_t>(scale));
    if (!bits || divisor == 0.0f)
        return;
    dirty = 1;
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i)
    {
        const uint32_t p = bits[i];
        const int32_t average = static_cast<int32_t>(((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) / 3);
        const int32_t alpha = std::clamp(static_cast<int32_t>(static_cast<float>(average) * 255.0f / divisor), 0, 255);
        bits[i] = (p & 0xFFFFFF) | static_cast<uint32_t>(alpha) << 24;
    }
}

void CDCBitmap::DrawTexture(int32_t x, int32_t y, int32_t w, int32_t h, CTexture* texture, int32_t srcWidth,
                            int32_t srcHeight, float scaleX, float scaleY, uint32_t argb, bool mirror, int32_t dstX,
                            int32_t dstY, int32_t srcX, int32_t srcY)
{
    if (!bits || !texture || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > static_cast<int32_t>(width) ||
        y + h > static_cast<int32_t>(height) || !(scaleX > 0) || !(scaleY > 0) || argb == 0)
        return;
    const SSurfaceLockInfo lock = texture->Lock();
    if (!lock.locked)
        return;
    dirty = 1;
    const float a = static_cast<float>(argb >> 24) / 255.0f;
    const float f[3] = {static_cast<float>(argb >> 16 & 0xFF) * a / 255.0f,
                        static_cast<float>(argb >> 8 & 0xFF) * a / 255.0f, static_cast<float>(argb & 0xFF) * a / 255.0f};
    const int32_t dw = static_cast<int32_t>(static_cast<float>(srcWidth) * scaleX);
    const int32_t dh = static_cast<int32_t>(static_cast<float>(srcHeight) * scaleY);
    for (int32_t j = 0; j < dh; ++j)
        for (int32_t i = 0; i < dw; ++i)
        {
            const int32_t vx = dstX + i;
            const int32_t vy = dstY + j;
            if (vx < 0 || vy < 0 || vx >= w || vy >= h)
                continue;
            const int32_t row = static_cast<int32_t>(static_cast<float>(j) / scaleY);
            int32_t col = static_cast<int32_t>(static_cast<float>(i) / scaleX);
            if (mirror)
                col = srcWidth - 1 - col;
            const int32_t tx = srcX + col;
            const int32_t ty = srcY + row;
            if (row >= srcHeight || tx < 0 || ty < 0 || static_cast<uint32_t>(tx) >= lock.width ||
                static_cast<uint32_t>(ty) >= lock.height || lock.bitsPerPixel != 16)
                continue;
            uint16_t t;
            std::memcpy(&t, lock.bits + static_cast<ptrdiff_t>(ty) * lock.pitch + tx * 2, 2);
            uint32_t tc[3];
            if (texture->pixelFormat == PF_A4R4G4B4)
            {
                if (!(t & 0xF000))
                    continue;
                tc[0] = (t >> 8 & 0xF) << 4;
                tc[1] = (t >> 4 & 0xF) << 4;
                tc[2] = (t & 0xF) << 4;
            }
            else if (texture->pixelFormat == PF_A1R5G5B5)
            {
                if (!(t & 0x8000))
                    continue;
                tc[0] = (t >> 10 & 0x1F) << 3;
                tc[1] = (t >> 5 & 0x1F) << 3;
                tc[2] = (t & 0x1F) << 3;
            }
            else
                continue;
            uint32_t& d = At(x + vx, y + vy);
            uint32_t out = 0xFF000000;
            const int shifts[3] = {16, 8, 0};
            for (int c = 0; c < 3; ++c)
                out |= static_cast<uint32_t>(static_cast<float>(d >> shifts[c] & 0xFF) * (1.0f - a) +
                                             static_cast<float>(tc[c]) * f[c])
                       << shifts[c];
            d = out;
        }
    texture->Unlock();
}

void CDCBitmap::Brighten(int32_t x, int32_t y, int32_t w, int32_t h, int32_t delta)
{
    if (!bits || x < 0 || y < 0 || x > static_cast<int32_t>(width) || y > static_cast<int32_t>(height) || w <= 0 ||
        h <= 0)
        return;
    dirty = 1;
    for (int32_t j = y; j < std::min<int32_t>(y + h, height); ++j)
        for (int32_t i = x; i < std::min<int32_t>(x + w, width); ++i)
        {
            uint32_t& p = At(i, j);
            if (p == kKey)
                continue;
            uint32_t out = 0xFF000000;
            for (int shift : {16, 8, 0})
                out |= static_cast<uint32_t>(std::clamp(static_cast<int32_t>(p >> shift & 0xFF) + delta, 0, 255))
                       << shift;
            p = out;
        }
}

CDCBitmap* CreateDCBitmap(int32_t w, int32_t h, bool clear)
{
    auto* canvas = new CDCBitmap(static_cast<uint32_t>(std::max(0, w)), static_cast<uint32_t>(std::max(0, h)));
    if (clear)
        canvas->Fill(nullptr, CDC::kKey);
    return canvas;
}
