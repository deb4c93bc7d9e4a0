#include "3dlib/CDCBitmap.h"
#include "3dlib/CRenderSystem.h"
#include "3dlib/CTexture.h"
#include "3dlib/ScreenQuad.h"
#include "3dlib/renderer/CDisplayDeviceDX7.h"
#include "3dlib/renderer/CRenderSystemDX7.h"
#include "3dlib/rendererdx9/CDisplayDeviceDX9.h"
#include "3dlib/rendererdx9/CRenderSystemDX9.h"
#include "tests/3dlib/RenderTestRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{

std::unique_ptr<CDCBitmap> Canvas(int32_t w, int32_t h, bool clear = true)
{
    return std::unique_ptr<CDCBitmap>(CreateDCBitmap(w, h, clear));
}

uint32_t CanvasPx(const CDCBitmap& c, int32_t x, int32_t y)
{
    return c.bits[static_cast<size_t>(y) * c.width + x];
}

} // namespace

TEST(CanvasTest, ClearedCanvasHoldsTheKeyAndFillSwapsRedAndBlue)
{
    auto c = Canvas(100, 50);
    for (uint32_t i = 0; i < 100 * 50; ++i)
        ASSERT_EQ(c->bits[i], CDC::kKey);
    c->Fill(nullptr, 0x000000FF);
    EXPECT_EQ(CanvasPx(*c, 0, 0), 0x00FF0000u);
    RECT r{90, 40, 200, 200}; // clipped to the canvas
    c->Fill(&r, 0x80FF0000);
    EXPECT_EQ(CanvasPx(*c, 99, 49), 0x800000FFu);
    EXPECT_EQ(CanvasPx(*c, 89, 49), 0x00FF0000u);
}

TEST(CanvasTest, PixelDrawsAreClippedAndKeyed)
{
    auto c = Canvas(100, 20, false);
    std::vector<uint32_t> image(10 * 10, 0xFF112233);
    image[0] = CDC::kKey;
    c->DrawPixels(95, 0, 10, 10, image.data(), true);
    int drawn = 0;
    for (int32_t x = 0; x < 100; ++x)
        drawn += CanvasPx(*c, x, 5) == 0xFF112233u;
    EXPECT_EQ(drawn, 5);
    EXPECT_EQ(CanvasPx(*c, 95, 0), 0u); // keyed
    c->DrawPixels(-5, -5, 10, 10, image.data(), false);
    EXPECT_EQ(CanvasPx(*c, 0, 0), 0xFF112233u);
}

TEST(CanvasTest, CopyRectClipsBothRectangles)
{
    auto src = Canvas(10, 10, false);
    for (uint32_t i = 0; i < 100; ++i)
        src->bits[i] = 0xFF000000 | i;
    auto dst = Canvas(20, 20);
    // Reaches past the source's right and bottom and past the destination's edges.
    dst->CopyRect(15, 15, 5, 5, 50, 50, src.get());
    EXPECT_EQ(CanvasPx(*dst, 15, 15), 0xFF000000u | 55);
    EXPECT_EQ(CanvasPx(*dst, 19, 19), 0xFF000000u | 99);
    EXPECT_EQ(CanvasPx(*dst, 14, 14), CDC::kKey);
    dst->CopyRect(-3, -3, -3, -3, 6, 6, src.get());
    EXPECT_EQ(CanvasPx(*dst, 0, 0), 0xFF000000u);
}

TEST(CanvasTest, DrawCanvasMakesOpaqueSkipsKeyBlendsWithAlphaAndReadsOnlyTheChildsRows)
{
    auto child = Canvas(4, 4);
    child->bits[0] = 0x00123456;
    auto parent = Canvas(8, 8, false);
    parent->DrawCanvas(0, 0, 4, 100, child.get()); // asked height past the child's rows
    EXPECT_EQ(CanvasPx(*parent, 0, 0), 0xFF123456u);
    EXPECT_EQ(CanvasPx(*parent, 1, 0), 0u);

    child->usesAlpha = 1;
    child->bits[0] = 0x80FF0000;
    parent->Fill(nullptr, 0xFF000000); // opaque black
    parent->DrawCanvas(6, 6, 4, 4, child.get());
    EXPECT_EQ(CanvasPx(*parent, 6, 6), CDCBitmap::Blend(0x80FF0000, 0xFF000000));
    EXPECT_EQ(CDCBitmap::Blend(0x80FF0000, 0xFF000000), 0xFF800000u);
}

TEST(CanvasTest, BrightenClampsAndLeavesTheKey)
{
    auto c = Canvas(4, 1, false);
    c->bits[0] = 0x00808080;
    c->bits[1] = CDC::kKey;
    c->bits[2] = 0x10F0F0F0;
    c->Brighten(0, 0, 4, 1, -300);
    EXPECT_EQ(c->bits[0], 0xFF000000u);
    EXPECT_EQ(c->bits[1], CDC::kKey);
    c->Brighten(0, 0, 4, 1, 300);
    EXPECT_EQ(c->bits[2], 0xFFFFFFFFu);
    c->Brighten(-1, 0, 4, 1, 10); // refused
    EXPECT_EQ(c->bits[3], 0xFFFFFFFFu); // unchanged by the refusal
}

TEST(CanvasTest, AlphaFromLuminanceAndScaledDraw)
{
    auto c = Canvas(4, 4, false);
    c->bits[0] = 0x00306090; // average 0x60
    c->AlphaFromLuminance(static_cast<int8_t>(127));
    EXPECT_EQ(c->bits[0] >> 24, static_cast<uint32_t>(96.0f / 127 * 255));
    // The scale of 255 makes every pixel's alpha its average brightness, colour kept.
    c->bits[1] = 0xFF306090;
    c->bits[2] = 0x00FFFFFF;
    c->bits[3] = 0x80000000;
    c->AlphaFromLuminance(static_cast<int8_t>(255));
    EXPECT_EQ(c->bits[1], 0x60306090u);
    EXPECT_EQ(c->bits[2], 0xFFFFFFFFu);
    EXPECT_EQ(c->bits[3], 0x00000000u);
    const uint32_t two[2] = {1, 2};
    c->DrawPixelsScaled(0, 1, 2, 1, 4, 2, two, false);
    EXPECT_EQ(CanvasPx(*c, 0, 1), 1u);
    EXPECT_EQ(CanvasPx(*c, 1, 2), 1u);
    EXPECT_EQ(CanvasPx(*c, 2, 1), 2u);
    EXPECT_EQ(CanvasPx(*c, 3, 2), 2u);
}

TEST(CanvasTest, EnlargedPictureGivesEachSourceColumnAndRowItsShareOfTheWidth)
{
    // Source column k (from 1) fills the canvas from trunc((k - 1) x factor) up to
    // trunc(k x factor); rows the same way.
    struct Case
    {
        int32_t srcWidth, dstWidth;
        std::vector<uint32_t> columns; // the source column each canvas column shows
    };
    const Case cases[] = {
        {2, 3, {0, 1, 1}},
        {3, 7, {0, 0, 1, 1, 2, 2, 2}},
        {2, 4, {0, 0, 1, 1}},
        {3, 3, {0, 1, 2}},
        {4, 2, {0, 2}}, // shrinking shows the first source column that falls on a column
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.srcWidth << " -> " << c.dstWidth);
        std::vector<uint32_t> picture;
        for (int32_t i = 0; i < c.srcWidth; ++i)
            picture.push_back(0xFF000000u | static_cast<uint32_t>(i));
        auto row = Canvas(c.dstWidth + 2, 1);
        row->DrawPixelsScaled(1, 0, c.srcWidth, 1, c.dstWidth, 1, picture.data(), false);
        EXPECT_EQ(CanvasPx(*row, 0, 0), CDC::kKey);
        for (int32_t i = 0; i < c.dstWidth; ++i)
            EXPECT_EQ(CanvasPx(*row, 1 + i, 0), 0xFF000000u | c.columns[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(CanvasPx(*row, c.dstWidth + 1, 0), CDC::kKey);

        auto column = Canvas(1, c.dstWidth);
        column->DrawPixelsScaled(0, 0, 1, c.srcWidth, 1, c.dstWidth, picture.data(), false);
        for (int32_t j = 0; j < c.dstWidth; ++j)
            EXPECT_EQ(CanvasPx(*column, 0, j), 0xFF000000u | c.columns[static_cast<size_t>(j)]) << j;
    }
}

TEST(CanvasTest, CanvasOf600By300UploadsIntoTilesOfTheScreensSize)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, 0);
    auto c = Canvas(600, 300);
    c->Upload();
    // Ten columns (the last 24 wide) of five rows (the last 44 high).
    ASSERT_EQ(c->tiles.size(), 50u);
    for (size_t i = 0; i < c->tiles.size(); ++i)
    {
        EXPECT_EQ(c->tiles[i]->imageWidth, i % 10 == 9 ? 24 : 64) << i;
        EXPECT_EQ(c->tiles[i]->imageHeight, i / 10 == 4 ? 44 : 64) << i;
    }
    EXPECT_EQ(c->dirty, 0);
    // A later upload reuses them.
    c->Fill(nullptr, 0xFF0000FF);
    c->Upload();
    EXPECT_EQ(c->tiles.size(), 50u);

    auto alpha = Canvas(40, 30);
    alpha->usesAlpha = 1;
    alpha->Upload();
    ASSERT_EQ(alpha->tiles.size(), 1u);
    EXPECT_EQ(alpha->tiles[0]->pixelFormat, PF_A8R8G8B8);
}

TEST(CanvasTest, DrawTextureTintsA4R4G4B4Texels)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, 0);
    std::unique_ptr<CTexture> t(CRenderSystem::GetInstance().CreateTexture(4, 4, PF_A4R4G4B4, 0, 0));
    ASSERT_TRUE(t);
    SSurfaceLockInfo lock = t->Lock();
    ASSERT_TRUE(lock.locked);
    for (uint32_t y = 0; y < lock.height; ++y)
        for (uint32_t x = 0; x < lock.width; ++x)
        {
            const uint16_t white = 0xFFFF;
            std::memcpy(lock.bits + y * lock.pitch + x * 2, &white, 2);
        }
    t->Unlock();
    auto c = Canvas(8, 8, false);
    c->Fill(nullptr, 0xFF000000);
    c->DrawTexture(0, 0, 8, 8, t.get(), 4, 4, 1.0f, 1.0f, 0x80FFFFFF, false, 0, 0, 0, 0);
    EXPECT_EQ(CanvasPx(*c, 1, 1), 0xFF787878u);
    EXPECT_EQ(CanvasPx(*c, 5, 5), 0xFF000000u);
    // A viewport outside the canvas draws nothing.
    c->DrawTexture(4, 4, 8, 8, t.get(), 4, 4, 1.0f, 1.0f, 0xFFFFFFFF, false, 0, 0, 0, 0);
    EXPECT_EQ(CanvasPx(*c, 5, 5), 0xFF000000u);
}

namespace
{

platform::NRasterDevice* DrawingDevice()
{
    CRenderSystemBase* backEnd = CRenderSystem::GetInstance().GetBackEnd();
    if (auto* dx9 = dynamic_cast<CRenderSystemDX9*>(backEnd); dx9 && dx9->Device())
        return &dx9->Device()->Device();
    if (auto* dx7 = dynamic_cast<CRenderSystemDX7*>(backEnd); dx7 && dx7->Device())
        return &dx7->Device()->Device();
    return nullptr;
}

// A window's canvas as its drawing leaves it: a picture over the whole canvas and a
// marker of 8 x 8 at (markerX, 70), drawn anew every time as a window's OnDraw does.
void PaintBox(CDCBitmap& box, int32_t markerX)
{
    for (uint32_t y = 0; y < box.height; ++y)
        for (uint32_t x = 0; x < box.width; ++x)
            box.bits[y * box.width + x] = 0xFF000000u | (x * 8 & 0xF8) << 16 | (y * 8 & 0xF8) << 8 | 0x40;
    for (int32_t y = 70; y < 78; ++y)
        for (int32_t x = markerX; x < markerX + 8; ++x)
            box.bits[static_cast<size_t>(y) * box.width + static_cast<size_t>(x)] = 0xFFF8F800u;
    box.dirty = 1;
}

// One frame of the map under the window: the cleared screen, a half-transparent layer
// over all of it, and the window at (x, y).
void ShowFrame(RenderRig& rig, CDCBitmap& box, int32_t x = 32, int32_t y = 32)
{
    rig.renderer->SetBackgroundColor(0xFF204060);
    rig.renderer->ClearBackground();
    DrawColorRect(0, 0, 320, 192, 0x80C08040);
    box.BltToBackBuffer(x, y, static_cast<int32_t>(box.width), static_cast<int32_t>(box.height), 0xFFFFFFFF);
    ASSERT_TRUE(rig.renderer->DrawScene());
    rig.renderer->Flip(false);
}

std::vector<uint32_t> ShownFrame(const RenderRig& rig)
{
    return rig.window.Frame();
}

} // namespace

// A marker moving over a window's picture changes the screen only where it lies: the
// tiles of the screen outside the one it lies in are left as they were, and the picture
// shown is, bit for bit, what a screen drawn from nothing shows; so is the window moved
// to other places, also partly off the screen.
TEST(CanvasTest, AMarkerMovingOverAWindowRedrawsOnlyTheScreenTileItLiesIn)
{
    struct Place
    {
        int32_t x, y;
    };
    const Place moves[] = {{45, 21}, {-37, 70}, {100, -20}, {64, 0}};
    for (int kind : {1, 2})
    {
        SCOPED_TRACE(kind);
        std::vector<uint32_t> moved;
        std::vector<std::vector<uint32_t>> shown;
        uint64_t reused = 0;
        {
            RenderRig rig(kind, 320, 192);
            ASSERT_EQ(rig.result, 0);
            platform::NRasterDevice* device = DrawingDevice();
            ASSERT_NE(device, nullptr);
            auto box = Canvas(256, 128);
            PaintBox(*box, 70);
            ShowFrame(rig, *box);
            PaintBox(*box, 70);
            ShowFrame(rig, *box);
            const uint64_t before = device->TilesReused();
            PaintBox(*box, 74);
            ShowFrame(rig, *box);
            reused = device->TilesReused() - before;
            moved = ShownFrame(rig);
            EXPECT_EQ(moved[static_cast<size_t>(rig.window.FrameWidth()) * 105 + 32 + 74] & 0xFFFFFF, 0xFFFF00u);
            EXPECT_NE(moved[static_cast<size_t>(rig.window.FrameWidth()) * 105 + 32 + 70] & 0xFFFFFF, 0xFFFF00u);
            for (const Place& p : moves)
            {
                PaintBox(*box, 74);
                ShowFrame(rig, *box, p.x, p.y);
                shown.push_back(ShownFrame(rig));
            }
        }
        // The marker, from (102, 102) to (113, 109) on the screen, lies in the screen's
        // tile from (64, 64) to (128, 128): one of the fifteen.
        EXPECT_EQ(reused, 14u);
        std::vector<std::vector<uint32_t>> fresh = {{}};
        for (size_t i = 0; i <= std::size(moves); ++i)
        {
            SCOPED_TRACE(i);
            RenderRig rig(kind, 320, 192);
            ASSERT_EQ(rig.result, 0);
            auto box = Canvas(256, 128);
            PaintBox(*box, 74);
            if (i == 0)
                ShowFrame(rig, *box);
            else
                ShowFrame(rig, *box, moves[i - 1].x, moves[i - 1].y);
            EXPECT_TRUE(ShownFrame(rig) == (i == 0 ? moved : shown[i - 1]));
        }
    }
}

namespace
{

// Every canvas pixel of a picture's rectangle laid at (x, y), one at a time: what the
// drawing must leave, whatever the rectangle's part inside the picture and the canvas.
void LayPixelByPixel(std::vector<uint32_t>& canvas, int32_t cw, int32_t ch, int32_t x, int32_t y, int32_t left,
                     int32_t top, int32_t right, int32_t bottom, const std::vector<uint32_t>& picture, int32_t pw,
                     int32_t ph, bool key, bool blend)
{
    for (int32_t sy = top; sy < bottom; ++sy)
        for (int32_t sx = left; sx < right; ++sx)
        {
            const int32_t dx = x + sx - left, dy = y + sy - top;
            if (sx < 0 || sy < 0 || sx >= pw || sy >= ph || dx < 0 || dy < 0 || dx >= cw || dy >= ch)
                continue;
            const uint32_t p = picture[static_cast<size_t>(sy * pw + sx)];
            if (key && p == CDC::kKey)
                continue;
            uint32_t& d = canvas[static_cast<size_t>(dy * cw + dx)];
            if (!blend)
            {
                d = p;
                continue;
            }
            const uint32_t a = p >> 24;
            uint32_t out = std::max(a, d >> 24) << 24;
            for (int shift : {16, 8, 0})
                out |= (((p >> shift) & 0xFF) * a / 255 + ((d >> shift) & 0xFF) * (255 - a) / 255) << shift;
            d = out;
        }
}

} // namespace

// A picture's rectangle laid on a canvas, keyed or blended, cut at every edge of the
// picture and of the canvas, and a child canvas laid on its parent past each edge: each
// pixel comes out as laid one at a time.
TEST(CanvasTest, PicturesAndChildCanvasesLaidPastEveryEdgeGiveEachPixelAsLaidAlone)
{
    constexpr int32_t cw = 23, ch = 17, pw = 9, ph = 7;
    std::vector<uint32_t> picture(static_cast<size_t>(pw * ph));
    for (size_t i = 0; i < picture.size(); ++i)
    {
        // Opaque, clear and part-transparent pixels among the key.
        const uint32_t alpha = i % 3 == 0 ? 0xFFu : i % 3 == 1 ? 0u : static_cast<uint32_t>(i * 37 % 254 + 1);
        picture[i] = i % 5 == 0 ? CDC::kKey : (static_cast<uint32_t>(i * 0x2B3C4D1u) & 0xFFFFFFu) | alpha << 24;
    }
    struct Case
    {
        int32_t x, y, left, top, right, bottom;
    };
    const Case cases[] = {{2, 3, 0, 0, pw, ph},   {-4, -2, 0, 0, pw, ph}, {18, 13, 0, 0, pw, ph},
                          {5, 5, 2, 1, 7, 6},     {-1, 4, 3, 2, 12, 11},  {3, -3, -2, -4, 5, 5},
                          {21, 0, 0, 0, pw, ph},  {0, 16, 1, 1, 3, 3},    {30, 2, 0, 0, pw, ph},
                          {-20, 2, 0, 0, pw, ph}, {4, 4, 5, 5, 2, 2}};
    for (const Case& c : cases)
        for (int mode = 0; mode < 4; ++mode)
        {
            SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " mode " << mode);
            const bool key = (mode & 1) != 0, blend = (mode & 2) != 0;
            auto canvas = Canvas(cw, ch, false);
            for (uint32_t i = 0; i < cw * ch; ++i)
                canvas->bits[i] = 0x80000000u | i * 0x10203u;
            std::vector<uint32_t> expected(canvas->bits, canvas->bits + cw * ch);
            canvas->DrawPixelsRect(c.x, c.y, c.left, c.top, c.right, c.bottom, picture.data(), pw, ph, key, blend);
            LayPixelByPixel(expected, cw, ch, c.x, c.y, c.left, c.top, c.right, c.bottom, picture, pw, ph, key, blend);
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), canvas->bits));
        }
    for (const Case& c : cases)
        for (const bool alpha : {false, true})
        {
            SCOPED_TRACE(testing::Message() << "child at " << c.x << "," << c.y << (alpha ? " alpha" : ""));
            auto child = Canvas(pw, ph, false);
            std::copy(picture.begin(), picture.end(), child->bits);
            child->usesAlpha = alpha ? 1 : 0;
            auto parent = Canvas(cw, ch, false);
            for (uint32_t i = 0; i < cw * ch; ++i)
                parent->bits[i] = 0x80000000u | i * 0x10203u;
            std::vector<uint32_t> expected(parent->bits, parent->bits + cw * ch);
            // A keyed child is laid opaque; one with alpha is blended.
            std::vector<uint32_t> laid = picture;
            if (!alpha)
                for (uint32_t& p : laid)
                    if (p != CDC::kKey)
                        p |= 0xFF000000u;
            parent->DrawCanvas(c.x, c.y, pw, c.bottom - c.top, child.get());
            LayPixelByPixel(expected, cw, ch, c.x, c.y, 0, 0, pw, std::min(c.bottom - c.top, ph), laid, pw, ph,
                            !alpha, alpha);
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), parent->bits));
        }
}
