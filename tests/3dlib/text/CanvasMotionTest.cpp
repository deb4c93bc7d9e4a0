#include "3dlib/CDCBitmap.h"
#include "3dlib/CTexMgr.h"
#include "3dlib/CTexture.h"
#include "3dlib/RenderGlobals.h"
#include "resource/CMotion.h"
#include "resource/CPaletteRes.h"
#include "resource/CSprRes.h"
#include "resource/SpriteMotionLayers.h"
#include "tests/3dlib/RenderTestRig.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFF80000;  // palette index 1
constexpr uint32_t kBlue = 0xFF0000F8; // palette index 2

// A sheet with one 4 x 2 palette image:
//   row 0: 1 1 2 .
//   row 1: . . 2 1
// (the transparent run crosses the row end), and the palette of indexes 1 and 2.
struct Sheet
{
    Sheet()
    {
        auto* image = new SprImg;
        image->width = 4;
        image->height = 2;
        image->data = {1, 1, 2, 0, 3, 2, 1};
        sprite.m_sprites[CSprRes::kPaletteImage].push_back(image);
        sprite.m_pal[1] = 0x8000 | 31 << 10;
        sprite.m_pal[2] = 0x8000 | 31;
    }
    CSprClip& AddClip(int32_t index, int32_t type = CSprRes::kPaletteImage)
    {
        CSprClip clip;
        clip.sprIndex = index;
        clip.clipType = type;
        motion.sprClips.push_back(clip);
        return motion.sprClips.back();
    }
    CSprRes sprite;
    CMotion motion;
};

std::unique_ptr<CDCBitmap> BlackCanvas(int32_t w, int32_t h)
{
    std::unique_ptr<CDCBitmap> c(CreateDCBitmap(w, h, false));
    c->Fill(nullptr, kBlack);
    c->dirty = 0;
    return c;
}

uint32_t MotionPx(const CDCBitmap& c, int32_t x, int32_t y)
{
    return c.bits[static_cast<size_t>(y) * c.width + x];
}

struct Expect
{
    int32_t x, y;
    uint32_t colour;
};

void ExpectPixels(const CDCBitmap& c, std::initializer_list<Expect> table)
{
    for (const Expect& e : table)
        EXPECT_EQ(MotionPx(c, e.x, e.y), e.colour) << e.x << "," << e.y;
}

// Canvases reach the sheets through the hooks the resource layer fills at start-up.
class CanvasMotionTest : public ::testing::Test
{
protected:
    void SetUp() override { InstallSpriteMotionLayers(); }
    void TearDown() override { g_motionDrawHooks = MotionDrawHooks{}; }
};

} // namespace

TEST_F(CanvasMotionTest, SoftwareDrawCentresPaletteImagesAndMirrors)
{
    Sheet sheet;
    sheet.AddClip(0);
    auto canvas = BlackCanvas(20, 20);
    canvas->DrawMotionSoftware(10, 10, &sheet.sprite, &sheet.motion, nullptr);
    EXPECT_EQ(canvas->dirty, 1);
    // Top-left at (10 - 4 / 2, 10 - 2 / 2).
    ExpectPixels(*canvas, {{8, 9, kRed}, {9, 9, kRed}, {10, 9, kBlue}, {11, 9, kBlack},
                           {8, 10, kBlack}, {9, 10, kBlack}, {10, 10, kBlue}, {11, 10, kRed}, {12, 9, kBlack}});

    sheet.motion.sprClips[0].flags = 1;
    canvas = BlackCanvas(20, 20);
    canvas->DrawMotionSoftware(10, 10, &sheet.sprite, &sheet.motion, nullptr);
    ExpectPixels(*canvas, {{8, 9, kBlack}, {9, 9, kBlue}, {10, 9, kRed}, {11, 9, kRed},
                           {8, 10, kRed}, {9, 10, kBlue}, {10, 10, kBlack}});

    // Another palette; a frame cut by the canvas edges: only texel row 1, columns 2 and 3.
    uint32_t green[256] = {};
    green[1] = green[2] = 0x8000 | 31 << 5;
    sheet.motion.sprClips[0].flags = 0;
    canvas = BlackCanvas(20, 20);
    canvas->DrawMotionSoftware(0, 0, &sheet.sprite, &sheet.motion, green);
    ExpectPixels(*canvas, {{0, 0, 0xFF00F800}, {1, 0, 0xFF00F800}, {2, 0, kBlack}, {0, 1, kBlack}, {1, 1, kBlack}});
}

TEST_F(CanvasMotionTest, SoftwareDrawSkipsEmptyMissingAndTrueColourClips)
{
    Sheet sheet;
    sheet.AddClip(-1);
    sheet.AddClip(7);
    sheet.AddClip(0, CSprRes::kTrueColorImage);
    auto canvas = BlackCanvas(8, 8);
    canvas->DrawMotionSoftware(4, 4, &sheet.sprite, &sheet.motion, nullptr);
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 8; ++x)
            ASSERT_EQ(MotionPx(*canvas, x, y), kBlack) << x << "," << y;
    canvas->DrawMotionSoftware(4, 4, nullptr, &sheet.motion, nullptr);
    canvas->DrawMotionSoftware(4, 4, &sheet.sprite, nullptr, nullptr);
    EXPECT_EQ(canvas->dirty, 0);
}

TEST_F(CanvasMotionTest, MotionDrawsPaletteFramesThroughTheAtlasAtTheClipsOffsetAndZoom)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, 0);
    Sheet sheet;
    sheet.AddClip(0);
    auto canvas = BlackCanvas(20, 20);
    canvas->DrawMotion(0, 0, 20, 20, &sheet.sprite, &sheet.motion, 5, 6, 1.0f, nullptr);
    ExpectPixels(*canvas, {{5, 6, kRed}, {6, 6, kRed}, {7, 6, kBlue}, {8, 6, kBlack},
                           {5, 7, kBlack}, {7, 7, kBlue}, {8, 7, kRed}, {4, 6, kBlack}});
    EXPECT_EQ(rig.renderer->textureAtlas.KeyCount(), 1u);

    // Drawn again: the same cell. Twice the size, one clip unit right, mirrored.
    CSprClip& clip = sheet.motion.sprClips[0];
    clip.x = 1;
    clip.flags = 1;
    canvas = BlackCanvas(20, 20);
    canvas->DrawMotion(0, 0, 20, 20, &sheet.sprite, &sheet.motion, 5, 6, 2.0f, nullptr);
    EXPECT_EQ(rig.renderer->textureAtlas.KeyCount(), 1u);
    // Columns 7..14: texel columns 3, 3, 2, 2, 1, 1, 0, 0 of row 0; rows 6..9.
    ExpectPixels(*canvas, {{7, 6, kBlack}, {8, 7, kBlack}, {9, 6, kBlue}, {10, 7, kBlue}, {11, 6, kRed},
                           {14, 7, kRed}, {15, 6, kBlack}, {7, 8, kRed}, {9, 9, kBlue}, {11, 8, kBlack}});

    // A viewport further in: the motion's origin is relative to it, nothing leaves it.
    clip.x = 0;
    clip.flags = 0;
    canvas = BlackCanvas(20, 20);
    canvas->DrawMotion(10, 10, 4, 4, &sheet.sprite, &sheet.motion, 2, 0, 1.0f, nullptr);
    ExpectPixels(*canvas, {{12, 10, kRed}, {13, 10, kRed}, {14, 10, kBlack}, {13, 11, kBlack}, {10, 10, kBlack}});

    // Another palette is another cell.
    uint32_t green[256] = {};
    green[1] = green[2] = 0x8000 | 31 << 5;
    canvas->DrawMotion(0, 0, 20, 20, &sheet.sprite, &sheet.motion, 0, 0, 1.0f, green);
    EXPECT_EQ(MotionPx(*canvas, 0, 0), 0xFF00F800u);
    EXPECT_EQ(rig.renderer->textureAtlas.KeyCount(), 2u);
}

// A sheet loaded with the sprite reduction on keeps every second column and row; the
// motion draws it at its full size where the action file places it (the clip's position
// counts full-size pixels, as the action's centring used the full size).
TEST_F(CanvasMotionTest, HalvedImagesDrawAtTheirFullSizeAtTheClipsOwnPosition)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, 0);
    Sheet sheet;
    SprImg& image = *sheet.sprite.m_sprites[CSprRes::kPaletteImage][0];
    image.halvedWidth = 1;
    image.halvedHeight = 1;
    CSprClip& clip = sheet.AddClip(0);
    clip.x = 2;
    clip.y = 1;
    auto canvas = BlackCanvas(24, 24);
    canvas->DrawMotion(0, 0, 24, 24, &sheet.sprite, &sheet.motion, 5, 6, 1.0f, nullptr);
    // Top-left at (5 + 2, 6 + 1); each texel 2 x 2 pixels.
    ExpectPixels(*canvas, {{6, 7, kBlack}, {7, 6, kBlack}, {7, 7, kRed}, {10, 8, kRed}, {11, 7, kBlue},
                           {12, 10, kBlue}, {13, 7, kBlack}, {14, 8, kBlack}, {10, 9, kBlack}, {13, 9, kRed},
                           {14, 10, kRed}, {15, 10, kBlack}, {14, 11, kBlack}});

    // Zoomed by the caller: the position and the size both grow with the scale.
    canvas = BlackCanvas(24, 24);
    canvas->DrawMotion(0, 0, 24, 24, &sheet.sprite, &sheet.motion, 5, 6, 2.0f, nullptr);
    ExpectPixels(*canvas, {{8, 8, kBlack}, {9, 8, kRed}, {9, 7, kBlack}, {16, 8, kRed}, {17, 11, kBlue},
                           {20, 8, kBlue}, {21, 8, kBlack}, {23, 15, kRed}});
}

TEST_F(CanvasMotionTest, UnloadedSheetsAndPalettesLeaveNoAtlasEntries)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, 0);
    CTextureAtlas& atlas = rig.renderer->textureAtlas;
    Sheet first;
    first.AddClip(0);
    Sheet second;
    second.AddClip(0);
    auto palette = std::make_unique<CPaletteRes>();
    palette->m_pal[1] = palette->m_pal[2] = 0x8000 | 31 << 5;
    auto canvas = BlackCanvas(20, 20);
    canvas->DrawMotion(0, 0, 20, 20, &first.sprite, &first.motion, 0, 0, 1.0f, nullptr);
    canvas->DrawMotion(0, 0, 20, 20, &first.sprite, &first.motion, 0, 0, 1.0f, palette->m_pal.data());
    canvas->DrawMotion(0, 0, 20, 20, &second.sprite, &second.motion, 0, 0, 1.0f, nullptr);
    canvas->DrawMotion(0, 0, 20, 20, &second.sprite, &second.motion, 0, 0, 1.0f, palette->m_pal.data());
    EXPECT_EQ(atlas.KeyCount(), 4u);

    // The first sheet is unloaded: its frames under either palette are gone.
    first.sprite.Reset();
    EXPECT_EQ(atlas.KeyCount(), 2u);
    // The palette goes away: the second sheet keeps only the frame in its own palette.
    palette.reset();
    EXPECT_EQ(atlas.KeyCount(), 1u);

    // A new image in the reset sheet (possibly at the old address) shows its own pixels.
    auto* image = new SprImg;
    image->width = 4;
    image->height = 2;
    image->data = {2, 2, 2, 2, 2, 2, 2, 2};
    first.sprite.m_sprites[CSprRes::kPaletteImage].push_back(image);
    canvas = BlackCanvas(20, 20);
    canvas->DrawMotion(0, 0, 20, 20, &first.sprite, &first.motion, 0, 0, 1.0f, nullptr);
    ExpectPixels(*canvas, {{0, 0, kBlue}, {3, 1, kBlue}});
}

TEST_F(CanvasMotionTest, MotionDrawsTrueColourImagesTintedByTheClipColour)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, 0);
    Sheet sheet;
    auto* image = new SprImg;
    image->width = 2;
    image->height = 2;
    const std::vector<uint32_t> white(4, 0xFFFFFFFF);
    std::unique_ptr<CTexture> texture(CTexMgr::CreateTexture(2, 2, white.data(), true, false, true, false, false));
    ASSERT_TRUE(texture);
    image->texture = texture.get();
    sheet.sprite.m_sprites[CSprRes::kTrueColorImage].push_back(image);
    CSprClip& clip = sheet.AddClip(0, CSprRes::kTrueColorImage);
    clip.color[0] = 255; // red
    clip.color[1] = 0;
    clip.color[2] = 0;
    clip.color[3] = 255;
    sheet.AddClip(-1);
    sheet.AddClip(3, CSprRes::kTrueColorImage);
    auto canvas = BlackCanvas(8, 8);
    canvas->DrawMotion(0, 0, 8, 8, &sheet.sprite, &sheet.motion, 1, 1, 1.0f, nullptr);
    ExpectPixels(*canvas, {{1, 1, 0xFFF00000}, {2, 2, 0xFFF00000}, {3, 3, kBlack}, {0, 0, kBlack}});
    EXPECT_EQ(rig.renderer->textureAtlas.KeyCount(), 0u);
}

TEST_F(CanvasMotionTest, WithoutTheSheetHooksMotionsDrawNothing)
{
    g_motionDrawHooks = MotionDrawHooks{};
    Sheet sheet;
    sheet.AddClip(0);
    auto canvas = BlackCanvas(20, 20);
    canvas->DrawMotionSoftware(10, 10, &sheet.sprite, &sheet.motion, nullptr);
    canvas->DrawMotion(0, 0, 20, 20, &sheet.sprite, &sheet.motion, 0, 0, 1.0f, nullptr);
    EXPECT_EQ(canvas->dirty, 0);
    ExpectPixels(*canvas, {{10, 10, kBlack}, {9, 9, kBlack}});
}
