#include "3dlib/CTextureAtlas.h"
#include "foundation/shell/AppGlobals.h"
#include "platform/time/Clock.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedRestore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

// A frame of solid palette index 1.
struct Frame
{
    Frame(int16_t w, int16_t h) : data(static_cast<size_t>(w) * h, 1)
    {
        view.width = w;
        view.height = h;
        view.data = data.data();
        view.size = data.size();
    }
    std::vector<uint8_t> data;
    SpriteImageView view;
};

} // namespace

TEST(TextureAtlasTest, SizeClassesCellsAndPages)
{
    struct Case
    {
        int32_t w, h, sizeClass, cellW, cellH, pageW, pageH;
    };
    // Sides longer than 256 get the power of two that holds them, cell and page alike.
    const Case cases[] = {
        {40, 90, 7, 64, 128, 256, 256},     {300, 100, 22, 512, 128, 512, 256},
        {32, 32, 0, 32, 32, 256, 256},      {33, 1, 5, 64, 32, 256, 256},
        {256, 257, 19, 256, 512, 256, 512}, {512, 512, 24, 512, 512, 512, 512},
        {600, 20, 20, 1024, 32, 1024, 256}, {513, 1025, 24, 1024, 2048, 1024, 2048},
    };
    for (const Case& c : cases)
    {
        int32_t cw, ch, pw, ph;
        EXPECT_EQ(CTextureAtlas::ClassOf(c.w, c.h, &cw, &ch, &pw, &ph), c.sizeClass) << c.w << "x" << c.h;
        EXPECT_EQ(cw, c.cellW);
        EXPECT_EQ(ch, c.cellH);
        EXPECT_EQ(pw, c.pageW);
        EXPECT_EQ(ph, c.pageH);
    }
}

TEST(TextureAtlasTest, PairsGetCellsAndIdleCellsAreReused)
{
    RenderRig rig(2);
    ASSERT_EQ(rig.result, 0);
    testsupport::ManualClock clock(100000);
    CTextureAtlas atlas;
    Frame frame(40, 90);
    uint32_t paletteA[256] = {};
    uint32_t paletteB[256] = {};
    paletteA[1] = 0x801F;
    paletteB[1] = 0xFC00;

    AtlasCell a, b, again;
    EXPECT_EQ(atlas.FindSprite(&frame.view, paletteA, &a), nullptr);
    CTexture* page = atlas.AddSprite(&frame.view, paletteA, &a);
    ASSERT_TRUE(page);
    EXPECT_EQ(atlas.AddSprite(&frame.view, paletteB, &b), page);
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(b.x, 64);
    EXPECT_FLOAT_EQ(a.u1, 40.0f / 256);
    EXPECT_FLOAT_EQ(a.v1, 90.0f / 256);
    EXPECT_EQ(atlas.FindSprite(&frame.view, paletteA, &again), page);
    EXPECT_EQ(again.x, a.x);
    EXPECT_EQ(atlas.KeyCount(), 2u);

    // Fill the other six cells of the page with fresh pairs.
    std::vector<uint32_t> palettes(6 * 256, 0);
    for (int i = 0; i < 6; ++i)
        atlas.AddSprite(&frame.view, &palettes[i * 256], nullptr);
    EXPECT_EQ(atlas.PageCount(7), 1u);

    clock.Advance(3000);
    atlas.FindSprite(&frame.view, paletteA, nullptr); // A used just now
    clock.Advance(1000);                              // the others 4,000 ms ago
    Frame other(40, 90);
    AtlasCell reused;
    atlas.AddSprite(&other.view, paletteA, &reused);
    EXPECT_EQ(atlas.PageCount(7), 1u);
    EXPECT_EQ(reused.x, 64); // B's cell, the first idle one
    EXPECT_EQ(atlas.FindSprite(&frame.view, paletteB, nullptr), nullptr);
    EXPECT_TRUE(atlas.FindSprite(&frame.view, paletteA, nullptr));
}

TEST(TextureAtlasTest, IdlePagesGoBackToTheReserveWhichIsMadeAsPagesNeedIt)
{
    RenderRig rig(2);
    testsupport::ManualClock clock(100000);
    CTextureAtlas atlas;
    atlas.Reserve(2);
    EXPECT_EQ(atlas.SpareCount(), 0u); // nothing made before a page needs it
    uint32_t palette[256] = {};
    // Three pages of one class: the first two are of the reserve, the third is not.
    std::vector<std::unique_ptr<Frame>> frames;
    std::vector<CTexture*> pages;
    for (int page = 0; page < 3; ++page)
        for (int cell = 0; cell < 4; ++cell) // 128 x 128 cells, four to a page
        {
            frames.push_back(std::make_unique<Frame>(100, 100));
            CTexture* t = atlas.AddSprite(&frames.back()->view, palette, nullptr);
            ASSERT_TRUE(t);
            if (pages.empty() || pages.back() != t)
                pages.push_back(t);
        }
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(atlas.SpareCount(), 0u);
    clock.Advance(15001);
    atlas.PurgeIdle();
    EXPECT_EQ(atlas.SpareCount(), 2u);
    EXPECT_EQ(atlas.FindSprite(&frames[0]->view, palette, nullptr), nullptr);
    // A new page takes a kept texture again.
    CTexture* again = atlas.AddSprite(&frames[0]->view, palette, nullptr);
    EXPECT_TRUE(again == pages[0] || again == pages[1]);
    EXPECT_EQ(atlas.SpareCount(), 1u);
}

TEST(TextureAtlasTest, FramesLongerThan512GetTheirOwnPagesAndForgottenResourcesAreNotFound)
{
    RenderRig rig(2);
    testsupport::ManualClock clock(100000);
    CTextureAtlas atlas;
    uint32_t palette[256] = {};
    // A wide frame is drawn: its page holds it whole, its texels at the cell's place.
    Frame wide(600, 20);
    AtlasCell cell;
    CTexture* page = atlas.AddSprite(&wide.view, palette, &cell);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->textureWidth, 1024u);
    EXPECT_FLOAT_EQ(cell.u1, 600.0f / 1024);
    EXPECT_FLOAT_EQ(cell.v1, 20.0f / 256);
    {
        // Its last column is written (an opaque texel where the palette says so).
        palette[1] = 0x801F;
        CTexture* redrawn = atlas.AddSprite(&wide.view, palette, &cell);
        ASSERT_EQ(redrawn, page);
        const SSurfaceLockInfo l = page->Lock();
        ASSERT_TRUE(l.locked);
        uint16_t last = 0, beyond = 1;
        std::memcpy(&last, l.bits + (cell.x + 599) * 2, 2);
        std::memcpy(&beyond, l.bits + (cell.x + 600) * 2, 2);
        page->Unlock();
        EXPECT_EQ(last, 0x801F);
        EXPECT_EQ(beyond, 0);
        palette[1] = 0;
    }
    // A frame of the same class in a smaller cell does not go into that page.
    Frame narrower(300, 20);
    AtlasCell other;
    CTexture* second = atlas.AddSprite(&narrower.view, palette, &other);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, page);
    EXPECT_EQ(second->textureWidth, 512u);
    EXPECT_EQ(atlas.PageCount(20), 2u);
    // One wider than the device's largest texture has no page.
    Frame huge(20000, 20);
    EXPECT_EQ(atlas.AddSprite(&huge.view, palette, nullptr), nullptr);
    Frame frame(20, 20);
    ASSERT_TRUE(atlas.AddSprite(&frame.view, palette, nullptr));
    atlas.ForgetImage(&frame.view);
    EXPECT_EQ(atlas.FindSprite(&frame.view, palette, nullptr), nullptr);
    ASSERT_TRUE(atlas.AddSprite(&frame.view, palette, nullptr));
    atlas.ForgetPalette(palette);
    EXPECT_EQ(atlas.FindSprite(&frame.view, palette, nullptr), nullptr);
}

TEST(TextureAtlasTest, ServiceTenInsetsLargeFrames)
{
    RenderRig rig(2);
    testsupport::ManualClock clock(100000);
    ScopedRestore serviceType(g_serviceType, 10);
    CTextureAtlas atlas;
    uint32_t palette[256] = {};
    Frame big(100, 100), small(64, 64);
    AtlasCell b, s;
    atlas.AddSprite(&big.view, palette, &b);
    atlas.AddSprite(&small.view, palette, &s);
    EXPECT_FLOAT_EQ(b.u1, 100.0f / 256 - 0.005f);
    EXPECT_FLOAT_EQ(b.v1, 100.0f / 256 - 0.005f);
    EXPECT_FLOAT_EQ(s.u1, 64.0f / 256);
}

TEST(TextureAtlasTest, PaletteConversionAndKeyHash)
{
    const uint8_t entries[] = {255, 0, 255, 0,  254, 3, 254, 0, 255, 255,
                               255, 0, 8,   16, 24,  0, 253, 0, 255, 0};
    uint32_t out[5];
    ConvertPalette(out, entries, 5);
    EXPECT_EQ(out[0], 0x0421u);
    EXPECT_EQ(out[1], 0x0421u);
    EXPECT_EQ(out[2], 0xFFFFu);
    EXPECT_EQ(out[3], 0x8000u | 1 << 10 | 2 << 5 | 3);
    EXPECT_EQ(out[4] & 0x8000u, 0x8000u);
    // FNV-1a of the null pointer's four zero bytes.
    uint32_t zero = 0x811C9DC5;
    for (int i = 0; i < 4; ++i)
        zero *= 16777619u;
    EXPECT_EQ(AtlasKeyHash(nullptr, nullptr), zero ^ (zero + 0x9E3779B9u + (zero << 6) + (zero >> 2)));
}
