#include "3dlib/BackBufferText.h"
#include "3dlib/CRenderSystem.h"
#include "3dlib/CSurface.h"
#include "3dlib/ScreenShot.h"
#include "tests/3dlib/RenderTestRig.h"
#include "tests/platform/TempFolder.h"
#include "tests/support/JpegReadBack.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>


TEST(ScreenShotTest, PictureWithLogoDecodesToTheBackBufferAndTheLogo)
{
    for (int kind : {0, 2})
    {
        RenderRig rig(kind, 64, 48);
        ASSERT_EQ(rig.result, 0);
        auto back = CRenderSystem::GetInstance().GetBackBuffer();
        ASSERT_TRUE(back);
        PaintHalves(*back);
        // A 16 x 16 red logo whose top-left 8 x 8 is magenta (with some alpha): transparent.
        std::vector<uint32_t> logo(16 * 16, 0xFFFF0000);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                logo[y * 16 + x] = 0x12FF00FF;
        const ScreenShotLogo picture{16, 16, logo.data()};
        TempFolder folder;
        const std::string path = folder.Path() + "/shot.jpg";
        ASSERT_TRUE(ScreenShot::SaveWithLogo(back.get(), path.c_str(), &picture));
        JpegPicture jpg;
        ASSERT_TRUE(ReadJpegFile(path, jpg));
        EXPECT_EQ(jpg.width, static_cast<int32_t>(back->GetWidth()));
        EXPECT_EQ(jpg.height, static_cast<int32_t>(back->GetHeight()));
        const int32_t w = jpg.width, h = jpg.height;
        EXPECT_TRUE(NearColour(jpg.At(4, 4), 0x0000FF)) << std::hex << jpg.At(4, 4);
        EXPECT_TRUE(NearColour(jpg.At(w - 20, 4), 0x00FF00)) << std::hex << jpg.At(w - 20, 4);
        EXPECT_TRUE(NearColour(jpg.At(w - 3, h - 3), 0xFF0000)) << std::hex << jpg.At(w - 3, h - 3);
        EXPECT_TRUE(NearColour(jpg.At(w - 13, h - 13), 0x00FF00)) << std::hex << jpg.At(w - 13, h - 13);

        EXPECT_FALSE(ScreenShot::SaveWithLogo(back.get(), (folder.Path() + "/none.jpg").c_str(), nullptr));
    }
}

TEST(ScreenShotTest, RegionIsClippedToTheBackBuffer)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, 0);
    auto back = CRenderSystem::GetInstance().GetBackBuffer();
    PaintHalves(*back);
    TempFolder folder;
    const std::string path = folder.Path() + "/region.jpg";
    JpegPicture jpg;
    ASSERT_TRUE(ScreenShot::SaveRect(back.get(), path.c_str(), RECT{10, 20, 30, 30}));
    ASSERT_TRUE(ReadJpegFile(path, jpg));
    EXPECT_EQ(jpg.width, 20);
    EXPECT_EQ(jpg.height, 10);

    ASSERT_TRUE(ScreenShot::SaveRect(back.get(), path.c_str(), RECT{40, -10, 1000, 1000}));
    ASSERT_TRUE(ReadJpegFile(path, jpg));
    EXPECT_EQ(jpg.width, static_cast<int32_t>(back->GetWidth()) - 40);
    EXPECT_EQ(jpg.height, static_cast<int32_t>(back->GetHeight()));
    EXPECT_TRUE(NearColour(jpg.At(5, 5), 0x00FF00));

    EXPECT_FALSE(ScreenShot::SaveRect(back.get(), path.c_str(), RECT{100, 100, 200, 200}));
    EXPECT_FALSE(ScreenShot::SaveRect(back.get(), path.c_str(), RECT{30, 10, 10, 30}));
    EXPECT_FALSE(ScreenShot::SaveRect(nullptr, path.c_str(), RECT{0, 0, 10, 10}));
}

TEST(ScreenShotTest, TextOnTheBackBufferIsDrawnAndMeasured)
{
    RenderRig rig(2, 64, 48);
    ASSERT_EQ(rig.result, 0);
    auto back = CRenderSystem::GetInstance().GetBackBuffer();
    back->Fill(nullptr, 0);
    EXPECT_EQ(DrawTextOnBackBuffer(2, 2, "2026-12-13", 0xFFFFFF), 0);
    SSurfaceLockInfo lock = back->Lock();
    ASSERT_TRUE(lock.locked);
    int ink = 0;
    for (uint32_t y = 0; y < lock.height; ++y)
        for (uint32_t x = 0; x < lock.width * (lock.bitsPerPixel / 8); ++x)
            ink += lock.bits[y * lock.pitch + x] != 0;
    back->Unlock();
    EXPECT_GT(ink, 0);

    SIZE whole, part, none;
    MeasureText(&whole, "abcdef", 0, 1, 12, 0);
    MeasureText(&part, "abcdef", 3, 1, 12, 0);
    MeasureText(&none, "", 0, 1, 12, 0);
    EXPECT_GT(whole.cx, part.cx);
    EXPECT_GT(part.cx, 0);
    EXPECT_EQ(none.cx, 0);
    EXPECT_EQ(none.cy, 0);
}
